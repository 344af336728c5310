#pragma once

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/Image.hpp"

namespace game {

// A small arrow on the top edge of the screen under the runner, while the whole runner is
// above the screen and cannot be seen: the player keeps track of it until it falls back.
class RunnerMarker : public gpu::Image {
public:
    RunnerMarker();

    // Shows the marker on top of `screen` below `runner` while the runner is above the
    // screen's top edge; takes it away once any of the runner is back in view.
    void follow(const gpu::DisplayObject& runner, gpu::DisplayObjectContainer& screen);
};

} // namespace game
