#pragma once

#include "elements/obstacles/ObstacleKind.hpp"
#include "gpu/Image.hpp"
#include "physic/body/StaticBody.hpp"
#include "physic/display/SpritePhysic.hpp"

#include <memory>

namespace game {

// An obstacle: an image of the shared sheet inside a physics sprite of its own, which a
// static body wraps. The image is the sprite's first and only child while the obstacle lives;
// that is how the game tells an obstacle from the ground.
class ObstacleControl : public gpu::Image {
public:
    explicit ObstacleControl(const ObstacleKind& kind);

    const ObstacleKind& kind() const { return kind_; }

    // Set by the spawner right after construction, and kept while the obstacle waits in the
    // spawner's pool (a kill gives it a new body). The obstacle owns both; the body, which
    // refers to the sprite, goes first.
    std::shared_ptr<physic::SpritePhysic> obstacleSprite;
    std::unique_ptr<physic::StaticBody> obstacleBody;

private:
    const ObstacleKind& kind_;
};

} // namespace game
