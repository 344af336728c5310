#pragma once

#include "gpu/DisplayObjectContainer.hpp"

namespace gpu {

// The general-purpose container that the game's display classes build on.
class Sprite : public DisplayObjectContainer {};

} // namespace gpu
