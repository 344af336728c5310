#pragma once

#include "activities/JumpPlanner.hpp"
#include "activities/StageTouch.hpp"
#include "runtime/Scope.hpp"

#include <string>
#include <vector>

namespace gpu {
class Engine;
}

namespace game {

class Game;

// Plays the game through taps, as a player would: starts rounds, jumps over or onto what comes,
// and restarts after a loss. Headless runs, tests and benchmarks use it for long play.
class AutoPlayer {
public:
    explicit AutoPlayer(gpu::Engine& engine);
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

private:
    void onFrame();
    void play(Game& game);

    gpu::Engine& engine_;
    StageTouch touch_;
    int framesOnScreen_ = 0;
    std::string screen_;
    // Kept between frames so that looking at the obstacles allocates nothing.
    std::vector<JumpPlanner::Box> obstacles_;
    JumpPlanner planner_;
    rt::Scope scope_;
};

} // namespace game
