#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct SDL_Surface;

namespace gpu {

// One pass of a colour matrix (as ColorMatrixFilter defines it) over ARGB8888 pixels. A fully
// opaque pixel, nearly every pixel of a picture, takes its products from tables made once for
// the pass, and rows alike (red, green and blue of a grey) are worked out once; the results
// are those of the plain formula, bit for bit.
class ColorMatrixPixels {
public:
    using Matrix = std::array<double, 20>;

    explicit ColorMatrixPixels(const Matrix& matrix);

    // Filters `from` into `to`, which has the same size and may be the same surface. True
    // when every pixel comes out fully opaque.
    bool apply(const SDL_Surface& from, SDL_Surface& to) const;

private:
    // One pixel, premultiplied by its coverage as drawn onto a clear target.
    std::uint32_t filtered(std::uint32_t pixel) const;
    std::uint32_t filteredOpaque(std::uint32_t pixel) const;
    double opaqueRow(int row, std::uint32_t pixel) const;

    Matrix matrix_;
    // For each output row (red, green, blue, alpha) and input channel (red, green, blue), the
    // coefficient times every channel value.
    std::array<std::array<std::array<double, 256>, 3>, 4> products_;
    bool greyRows_;
    // The alpha that every opaque pixel takes, when it does not depend on the colour.
    std::optional<std::uint32_t> opaqueAlpha_;
};

} // namespace gpu
