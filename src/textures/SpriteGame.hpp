#pragma once

#include <memory>

namespace gpu {
class Texture;
}

namespace game {

// Holds the one texture of the shared sprite sheet `GameSprites`, from which every still image
// of the game is cut. Made on first use and kept until the process ends.
class SpriteGame {
public:
    static SpriteGame& source();
    const std::shared_ptr<gpu::Texture>& texture() const { return _texture; }

private:
    SpriteGame();
    std::shared_ptr<gpu::Texture> _texture;
};

} // namespace game
