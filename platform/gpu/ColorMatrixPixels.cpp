#include "gpu/ColorMatrixPixels.hpp"

#include <SDL.h>

#include <algorithm>

namespace gpu {

namespace {

// Rounded half away from zero, as std::lround, without its call: v - whole is exact here.
Uint32 channel(double v) {
    v = std::clamp(v, 0.0, 255.0);
    const auto whole = static_cast<Uint32>(v);
    return whole + (v - whole >= 0.5 ? 1 : 0);
}

constexpr double OPAQUE = 255;

} // namespace

ColorMatrixPixels::ColorMatrixPixels(const Matrix& matrix) : matrix_(matrix) {
    for (int row = 0; row < 4; ++row) {
        for (int input = 0; input < 3; ++input) {
            for (int value = 0; value < 256; ++value) products_[row][input][value] = matrix[row * 5 + input] * value;
        }
    }
    greyRows_ = std::equal(matrix.begin(), matrix.begin() + 5, matrix.begin() + 5) &&
                std::equal(matrix.begin(), matrix.begin() + 5, matrix.begin() + 10);
    if (matrix[15] == 0 && matrix[16] == 0 && matrix[17] == 0) opaqueAlpha_ = channel(opaqueRow(3, 0));
}

bool ColorMatrixPixels::apply(const SDL_Surface& from, SDL_Surface& to) const {
    Uint32 allAlpha = 0xFF000000;
    // Neighbouring pixels are often alike (the sky, the ground): the last result is reused.
    Uint32 lastIn = 0, lastOut = filtered(0);
    for (int y = 0; y < from.h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + y * from.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + y * to.pitch);
        for (int x = 0; x < from.w; ++x) {
            if (in[x] != lastIn) {
                lastIn = in[x];
                lastOut = (lastIn >> 24) == 0xFF ? filteredOpaque(lastIn) : filtered(lastIn);
            }
            out[x] = lastOut;
            allAlpha &= lastOut;
        }
    }
    return allAlpha == 0xFF000000;
}

double ColorMatrixPixels::opaqueRow(int row, Uint32 p) const {
    // In the order of the plain formula, so that the sum rounds the same way.
    const auto& products = products_[row];
    return products[0][(p >> 16) & 0xFF] + products[1][(p >> 8) & 0xFF] + products[2][p & 0xFF] +
           matrix_[row * 5 + 3] * OPAQUE + matrix_[row * 5 + 4];
}

Uint32 ColorMatrixPixels::filteredOpaque(Uint32 p) const {
    const Uint32 red = channel(opaqueRow(0, p));
    const Uint32 green = greyRows_ ? red : channel(opaqueRow(1, p));
    const Uint32 blue = greyRows_ ? red : channel(opaqueRow(2, p));
    const Uint32 alpha = opaqueAlpha_ ? *opaqueAlpha_ : channel(opaqueRow(3, p));
    return alpha << 24 | red << 16 | green << 8 | blue;
}

Uint32 ColorMatrixPixels::filtered(Uint32 p) const {
    const Matrix& m = matrix_;
    const double a = p >> 24;
    // What was drawn onto the clear target is premultiplied by its coverage.
    const double unpremultiply = a > 0 ? 255.0 / a : 0;
    const double r = ((p >> 16) & 0xFF) * unpremultiply;
    const double g = ((p >> 8) & 0xFF) * unpremultiply;
    const double b = (p & 0xFF) * unpremultiply;
    return channel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]) << 24 |
           channel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]) << 16 |
           channel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]) << 8 |
           channel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
}

} // namespace gpu
