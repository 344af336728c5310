#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/Stage.hpp"

namespace ext {

// The window's pixels per design point, as the game's stage is scaled: by the window's height.
inline double windowScale(const rt::Stage& stage) {
    const int designHeight = rt::Runtime::current().descriptor().designHeight;
    return designHeight > 0 ? static_cast<double>(stage.stageHeight()) / designHeight : 1;
}

} // namespace ext
