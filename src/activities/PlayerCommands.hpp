#pragma once

#include "activities/StageTouch.hpp"

namespace gpu {
class Engine;
}

namespace game {

// What a player's keys and buttons do, each as a finger on the same control would, on the
// controls the current screen's row of the screen table names.
class PlayerCommands {
public:
    explicit PlayerCommands(gpu::Engine& engine) : engine_(engine), touch_(engine) {}

    // Goes on from the screen (start, restart), or taps during play.
    void tap() const;
    // Toggles the pause, where the screen has its toggle.
    void togglePause() const;
    // Toggles sound, where the screen has its toggle.
    void toggleMute() const;

private:
    gpu::Engine& engine_;
    StageTouch touch_;
};

} // namespace game
