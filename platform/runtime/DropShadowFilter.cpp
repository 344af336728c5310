#include "runtime/DropShadowFilter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace rt {

namespace {

// Wider blurs than this are a mistake somewhere, not an effect.
constexpr double MAX_BLUR = 255;
constexpr int MAX_QUALITY = 15;

int halfWidth(double blur) {
    if (!(blur > 1)) return 0;
    return static_cast<int>(std::lround((std::min(blur, MAX_BLUR) - 1) / 2));
}

// One pass of a box blur of `radius` along a line of `count` values `stride` apart.
void blurLine(std::vector<int>& plane, std::vector<int>& line, int start, int count, int stride, int radius) {
    line.assign(static_cast<std::size_t>(count), 0);
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i) sum += plane[static_cast<std::size_t>(start + i * stride)];
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) sum += plane[static_cast<std::size_t>(start + (i + radius) * stride)];
        if (i - radius - 1 >= 0) sum -= plane[static_cast<std::size_t>(start + (i - radius - 1) * stride)];
        line[static_cast<std::size_t>(i)] = (sum + width / 2) / width;
    }
    for (int i = 0; i < count; ++i) plane[static_cast<std::size_t>(start + i * stride)] = line[static_cast<std::size_t>(i)];
}

Uint32* row(SDL_Surface& pixels, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels.pixels) + y * pixels.pitch);
}

} // namespace

int DropShadowFilter::offsetX() const {
    return static_cast<int>(std::lround(distance * std::cos(angle * std::numbers::pi / 180)));
}
int DropShadowFilter::offsetY() const {
    return static_cast<int>(std::lround(distance * std::sin(angle * std::numbers::pi / 180)));
}
int DropShadowFilter::radiusX() const { return halfWidth(blurX); }
int DropShadowFilter::radiusY() const { return halfWidth(blurY); }
int DropShadowFilter::passes() const { return std::clamp(quality, 1, MAX_QUALITY); }

FilterMargins DropShadowFilter::margins() const {
    // An inner shadow stays within the shape.
    if (inner) return {};
    const int bx = radiusX() * passes(), by = radiusY() * passes();
    const int dx = offsetX(), dy = offsetY();
    return {bx + std::max(0, -dx), by + std::max(0, -dy), bx + std::max(0, dx), by + std::max(0, dy)};
}

void DropShadowFilter::apply(SDL_Surface& pixels) const {
    const int w = pixels.w, h = pixels.h;
    const int dx = offsetX(), dy = offsetY();
    // An inner shadow is cast by what lies outside the shape, which goes on past the picture's
    // edges: its plane reaches beyond them by the offset and the blur, opaque there.
    const int padX = inner ? radiusX() * passes() + std::abs(dx) : 0;
    const int padY = inner ? radiusY() * passes() + std::abs(dy) : 0;
    const int pw = w + 2 * padX, ph = h + 2 * padY;
    // The shadow's opacity: the picture's (or, inner, that of all around it), moved by the offset.
    std::vector<int> plane(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), inner ? 255 : 0);
    for (int y = 0; y < ph; ++y) {
        const int from = y - padY - dy;
        if (from < 0 || from >= h) continue;
        const Uint32* source = row(pixels, from);
        for (int x = 0; x < pw; ++x) {
            const int fx = x - padX - dx;
            if (fx < 0 || fx >= w) continue;
            const int opacity = static_cast<int>(source[fx] >> 24);
            plane[static_cast<std::size_t>(y * pw + x)] = inner ? 255 - opacity : opacity;
        }
    }
    std::vector<int> line;
    for (int pass = 0; pass < passes(); ++pass) {
        if (radiusX() > 0) {
            for (int y = 0; y < ph; ++y) blurLine(plane, line, y * pw, pw, 1, radiusX());
        }
        if (radiusY() > 0) {
            for (int x = 0; x < pw; ++x) blurLine(plane, line, x, ph, pw, radiusY());
        }
    }
    const double density = std::max(0.0, strength) * std::clamp(alpha, 0.0, 1.0);
    const Uint32 r = (color >> 16) & 255, g = (color >> 8) & 255, b = color & 255;
    for (int y = 0; y < h; ++y) {
        Uint32* out = row(pixels, y);
        for (int x = 0; x < w; ++x) {
            const auto shadow = static_cast<Uint32>(std::min(
                255L, std::lround(plane[static_cast<std::size_t>((y + padY) * pw + x + padX)] * density)));
            const Uint32 p = out[x];
            const Uint32 a = p >> 24;
            if (inner) {
                // Over the picture, where the picture is; the picture fades under it.
                const Uint32 cover = (shadow * a + 127) / 255;
                const Uint32 keep = knockout ? 0 : 255 - shadow;
                const auto over = [&](Uint32 own, Uint32 shade) { return (own * keep + shade * cover + 127) / 255; };
                out[x] = (knockout ? cover : a) << 24 | over((p >> 16) & 255, r) << 16 | over((p >> 8) & 255, g) << 8 |
                         over(p & 255, b);
                continue;
            }
            const Uint32 cover = 255 - a; // how much of the shadow shows through the picture
            const Uint32 own = knockout ? 0 : p;
            const auto over = [&](Uint32 mine, Uint32 shade) { return mine + (shade * shadow / 255 * cover + 127) / 255; };
            out[x] = over(own >> 24, 255) << 24 | over((own >> 16) & 255, r) << 16 | over((own >> 8) & 255, g) << 8 |
                     over(own & 255, b);
        }
    }
}

} // namespace rt
