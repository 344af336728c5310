#pragma once

#include <cstdint>

namespace tween {

// Identifies one tween; never reused within a process, so a stale handle kills nothing.
// 0 is never issued.
using TweenHandle = std::uint64_t;

} // namespace tween
