#pragma once

#include "tween/Property.hpp"

namespace tween {

// One property of a running tween: the value it had when the tween started and its target.
struct Track {
    PropertyName name;
    double from;
    double to;

    // The value `eased` of the way; the target itself at 1, free of rounding.
    double at(double eased) const { return eased == 1 ? to : from + (to - from) * eased; }
};

} // namespace tween
