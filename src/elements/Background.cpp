#include "elements/Background.hpp"

#include "core/Speed.hpp"
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"
#include "textures/SpriteGame.hpp"

namespace game {

Background::Background() {
    const auto tile = gpu::Texture::fromTexture(SpriteGame::source().texture(), region);
    for (int i = 0; i < bgCount; ++i) {
        auto image = std::make_shared<gpu::Image>(tile);
        image->setX(i * tile->width());
        addChild(image);
    }
}

void Background::move() {
    setX(x() - Speed::SPEED / 2);
    if (x() <= -2 * region.width) setX(-region.width);
}

} // namespace game
