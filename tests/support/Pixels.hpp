#pragma once

#include "runtime/Rectangle.hpp"

#include <SDL.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>

namespace testsupport {

// The ARGB8888 value of one pixel of a captured picture.
inline std::uint32_t pixelAt(const SDL_Surface& picture, int x, int y) {
    const auto* row = static_cast<const unsigned char*>(picture.pixels) + y * picture.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Whether two colours (0xRRGGBB, alpha ignored) differ by at most `tolerance` in every channel.
inline bool sameColour(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > tolerance)
            return false;
    }
    return true;
}

// The smallest rectangle holding every pixel of `picture` inside `region` that is not the
// background; empty when there is none.
inline rt::Rectangle inkBounds(const SDL_Surface& picture, const rt::Rectangle& region, std::uint32_t background,
                               int tolerance = 40) {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    for (int y = static_cast<int>(region.top()); y < static_cast<int>(region.bottom()); ++y) {
        for (int x = static_cast<int>(region.left()); x < static_cast<int>(region.right()); ++x) {
            if (sameColour(pixelAt(picture, x, y), background, tolerance)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}

// How many pixels of `picture` inside `region` are `colour`.
inline int countColour(const SDL_Surface& picture, const rt::Rectangle& region, std::uint32_t colour,
                       int tolerance = 40) {
    int count = 0;
    for (int y = static_cast<int>(region.top()); y < static_cast<int>(region.bottom()); ++y) {
        for (int x = static_cast<int>(region.left()); x < static_cast<int>(region.right()); ++x) {
            if (sameColour(pixelAt(picture, x, y), colour, tolerance)) ++count;
        }
    }
    return count;
}

} // namespace testsupport
