#pragma once

#include <cstdint>

namespace game {

// The playback rate, frames per second, of the runner's and the gauge's animations.
class FPS {
public:
    FPS() = delete;
    static std::int32_t FPSECOND;
};

} // namespace game
