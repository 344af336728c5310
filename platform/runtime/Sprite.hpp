#pragma once

#include "runtime/DisplayObjectContainer.hpp"

namespace rt {

// The general-purpose native container that applications build on.
class Sprite : public DisplayObjectContainer {};

} // namespace rt
