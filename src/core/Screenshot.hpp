#pragma once

#include <memory>

namespace gpu {
class Image;
}

namespace game {

// Freezes the display framework's current picture into a new image, for the game-over backdrop.
class Screenshot {
public:
    Screenshot() = delete;
    // An image of everything on the display framework's stage as the player last saw it (the
    // frame last presented, or the stage drawn anew where the host does not keep that frame),
    // one pixel per pixel drawn on screen. Not added to any container.
    static std::shared_ptr<gpu::Image> shot();
};

} // namespace game
