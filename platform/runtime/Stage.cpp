/*
 * Dispatches RESIZE only when the size differs, after both fields are set, and keeps the frame
 * rate within its limits.
 */
#include "runtime/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Event event(Event::RESIZE);
    dispatchEvent(event);
}

void Stage::setFrameRate(double fps) {
    if (!std::isnan(fps)) frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

} // namespace rt
