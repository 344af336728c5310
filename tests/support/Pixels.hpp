#pragma once

#include <SDL.h>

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

} // namespace testsupport
