#include "elements/TileStrip.hpp"

#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "textures/SpriteGame.hpp"

namespace game {

void TileStrip::lay(gpu::DisplayObjectContainer& strip, const rt::Rectangle& region, int count) {
    const auto tile = gpu::Texture::fromTexture(SpriteGame::source().texture(), region);
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<gpu::Image>(tile);
        image->setX(i * tile->width());
        strip.addChild(image);
    }
}

void TileStrip::scroll(gpu::DisplayObject& strip, double step, double tileWidth) {
    strip.setX(strip.x() - step);
    // Set to the fixed value, not moved by a tile: the tiles are identical.
    if (strip.x() <= -2 * tileWidth) strip.setX(-tileWidth);
}

} // namespace game
