/*
 * Works on colours one 8-bit channel at a time, rounding each result and holding it to 0–255
 * before the channels are packed together.
 */
#include "runtime/ColorTransform.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Without the clamp a channel would spill into its neighbour's bits when shifted: 300 becomes 255
// and -20 becomes 0.
std::uint32_t channel(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

std::uint32_t ColorTransform::color() const {
    return channel(redOffset) << 16 | channel(greenOffset) << 8 | channel(blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 255;
    greenOffset = (rgb >> 8) & 255;
    blueOffset = rgb & 255;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    return channel((argb >> 24) * alphaMultiplier + alphaOffset) << 24 |
           channel(((argb >> 16) & 255) * redMultiplier + redOffset) << 16 |
           channel(((argb >> 8) & 255) * greenMultiplier + greenOffset) << 8 |
           channel((argb & 255) * blueMultiplier + blueOffset);
}

} // namespace rt
