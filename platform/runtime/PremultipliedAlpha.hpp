#pragma once

#include <algorithm>
#include <cstdint>

namespace rt {

// Conversions of ARGB8888 pixels between premultiplied colours (what cairo draws and the
// offscreen pictures keep) and straight ones (what SDL blends).
class PremultipliedAlpha {
public:
    PremultipliedAlpha() = delete;

    static std::uint32_t straight(std::uint32_t p) {
        const std::uint32_t a = p >> 24;
        if (a == 0) return 0;
        const auto up = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        return a << 24 | up((p >> 16) & 255) << 16 | up((p >> 8) & 255) << 8 | up(p & 255);
    }

    static std::uint32_t premultiplied(std::uint32_t p) {
        const std::uint32_t a = p >> 24;
        const auto down = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        return a << 24 | down((p >> 16) & 255) << 16 | down((p >> 8) & 255) << 8 | down(p & 255);
    }
};

} // namespace rt
