#pragma once

#include "tween/Easing.hpp"

#include <functional>

namespace tween {

struct Options {
    // Null means the default.
    Easing easing = ease::quadOut;
    // Seconds before the tween starts; its start values are read when it starts.
    double delay = 0;
    // Runs once, in the frame that sets the targets; never after a kill or once the object is gone.
    std::function<void()> onComplete = nullptr;
};

} // namespace tween
