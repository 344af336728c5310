#include "elements/Ground.hpp"

#include "core/Speed.hpp"
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"
#include "textures/SpriteGame.hpp"

namespace game {

Ground::Ground() {
    const auto tile = gpu::Texture::fromTexture(SpriteGame::source().texture(), region);
    for (int i = 0; i < groundCount; ++i) {
        auto image = std::make_shared<gpu::Image>(tile);
        image->setX(i * tile->width());
        addChild(image);
    }
    setY(400);
}

void Ground::move() {
    setX(x() - Speed::SPEED);
    if (x() <= -2 * region.width) setX(-region.width);
}

} // namespace game
