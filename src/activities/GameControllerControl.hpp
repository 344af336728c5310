#pragma once

#include "activities/PlayerCommands.hpp"
#include "runtime/Scope.hpp"

namespace gpu {
class Engine;
} // namespace gpu

namespace game {

// Game controllers, each button acting as its key does: the south face button taps (as
// Space), Start toggles the pause during play (as P), Back toggles sound on the main screen
// (as M). Any controller, also one plugged in while the game runs.
class GameControllerControl {
public:
    explicit GameControllerControl(gpu::Engine& engine);
    GameControllerControl(const GameControllerControl&) = delete;
    GameControllerControl& operator=(const GameControllerControl&) = delete;

private:
    void onButton(int button);

    PlayerCommands commands_;
    rt::Scope scope_;
};

} // namespace game
