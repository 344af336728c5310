#include "runtime/Stage.hpp"

namespace rt {

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Event event(Event::RESIZE);
    dispatchEvent(event);
}

} // namespace rt
