#pragma once

#include "activities/PlayerCommands.hpp"
#include "runtime/Scope.hpp"

namespace gpu {
class Engine;
} // namespace gpu

namespace game {

// Desktop keys, each acting as a finger on the same control would: Space or Up taps (on the
// main screen through the start control, on the game-over screen through the restart
// control), P or Escape toggles the pause during play, M toggles sound on the main screen.
class KeyboardControl {
public:
    explicit KeyboardControl(gpu::Engine& engine);
    KeyboardControl(const KeyboardControl&) = delete;
    KeyboardControl& operator=(const KeyboardControl&) = delete;

private:
    void onKey(int keyCode);

    PlayerCommands commands_;
    rt::Scope scope_;
};

} // namespace game
