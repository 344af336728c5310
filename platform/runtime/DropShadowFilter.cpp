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
    const int bx = radiusX() * passes(), by = radiusY() * passes();
    const int dx = offsetX(), dy = offsetY();
    return {bx + std::max(0, -dx), by + std::max(0, -dy), bx + std::max(0, dx), by + std::max(0, dy)};
}

void DropShadowFilter::apply(SDL_Surface& pixels) const {
    const int w = pixels.w, h = pixels.h;
    const int dx = offsetX(), dy = offsetY();
    // The shadow's opacity: the picture's, moved by the offset.
    std::vector<int> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const int from = y - dy;
        if (from < 0 || from >= h) continue;
        const Uint32* source = row(pixels, from);
        for (int x = 0; x < w; ++x) {
            const int fx = x - dx;
            if (fx >= 0 && fx < w) plane[static_cast<std::size_t>(y * w + x)] = static_cast<int>(source[fx] >> 24);
        }
    }
    std::vector<int> line;
    for (int pass = 0; pass < passes(); ++pass) {
        if (radiusX() > 0) {
            for (int y = 0; y < h; ++y) blurLine(plane, line, y * w, w, 1, radiusX());
        }
        if (radiusY() > 0) {
            for (int x = 0; x < w; ++x) blurLine(plane, line, x, h, w, radiusY());
        }
    }
    const double density = std::max(0.0, strength) * std::clamp(alpha, 0.0, 1.0);
    const Uint32 r = (color >> 16) & 255, g = (color >> 8) & 255, b = color & 255;
    for (int y = 0; y < h; ++y) {
        Uint32* out = row(pixels, y);
        for (int x = 0; x < w; ++x) {
            const auto shadow = static_cast<Uint32>(
                std::min(255L, std::lround(plane[static_cast<std::size_t>(y * w + x)] * density)));
            const Uint32 p = out[x];
            const Uint32 cover = 255 - (p >> 24); // how much of the shadow shows through the picture
            const auto over = [&](Uint32 own, Uint32 shade) { return own + (shade * shadow / 255 * cover + 127) / 255; };
            out[x] = over(p >> 24, 255) << 24 | over((p >> 16) & 255, r) << 16 | over((p >> 8) & 255, g) << 8 |
                     over(p & 255, b);
        }
    }
}

} // namespace rt
