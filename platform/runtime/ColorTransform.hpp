#pragma once

#include <cstdint>

namespace rt {

// Changes the colours of an object's picture: each channel becomes channel × multiplier +
// offset (offsets in 0–255 units), on straight (not premultiplied) colour.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // The offsets as one 0xRRGGBB colour.
    std::uint32_t color() const;
    // A tint: every pixel takes this colour and keeps its own opacity.
    void setColor(std::uint32_t rgb);
    bool isIdentity() const { return *this == ColorTransform{}; }
    // One straight ARGB8888 pixel through the transform.
    std::uint32_t apply(std::uint32_t argb) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace rt
