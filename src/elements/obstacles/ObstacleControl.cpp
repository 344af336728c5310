#include "elements/obstacles/ObstacleControl.hpp"

#include "gpu/Texture.hpp"
#include "textures/SpriteGame.hpp"

namespace game {

ObstacleControl::ObstacleControl(const rt::Rectangle& region, double scaleFactor)
    : gpu::Image(gpu::Texture::fromTexture(SpriteGame::source().texture(), region, scaleFactor)) {}

} // namespace game
