#pragma once

namespace gpu {
class DisplayObject;
class Engine;
} // namespace gpu

namespace game {

// Presses and releases on the display framework's stage through the runtime's pointer path,
// exactly as a finger would: what the keyboard and the automatic player use to play.
class StageTouch {
public:
    explicit StageTouch(gpu::Engine& engine) : engine_(engine) {}

    // A tap at a point of the stage, in its points.
    void tapAt(double stageX, double stageY) const;
    // A tap at the middle of a control that is on the display and visible; false otherwise.
    bool tap(const gpu::DisplayObject* control) const;
    // A tap of play: on the ground, below every control.
    void tapPlay() const { tapAt(PLAY_X, PLAY_Y); }

private:
    // The pointer it presses with, apart from the mouse (0) and fingers (1 on).
    static constexpr int POINTER = -1;
    static constexpr double PLAY_X = 153.5;
    static constexpr double PLAY_Y = 480;
    gpu::Engine& engine_;
};

} // namespace game
