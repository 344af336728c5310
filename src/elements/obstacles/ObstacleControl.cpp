/*
 * Cuts an obstacle's picture from the shared sheet by its kind's region and scale.
 */
#include "elements/obstacles/ObstacleControl.hpp"

#include "gpu/Texture.hpp"
#include "textures/SpriteGame.hpp"

namespace game {

// The kind is kept by reference, so it must outlive the obstacle.
ObstacleControl::ObstacleControl(const ObstacleKind& kind)
    : gpu::Image(gpu::Texture::fromTexture(SpriteGame::source().texture(), kind.region, kind.scaleFactor)),
      kind_(kind) {}

} // namespace game
