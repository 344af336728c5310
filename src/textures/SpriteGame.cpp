#include "textures/SpriteGame.hpp"

#include "gpu/Texture.hpp"
#include "runtime/EmbeddedAsset.hpp"

RT_DECLARE_EMBEDDED_ASSET(GameSprites);

namespace game {

SpriteGame& SpriteGame::source() {
    // Never released: every image of the game shares it for the life of the process.
    static SpriteGame* const _source = new SpriteGame();
    return *_source;
}

SpriteGame::SpriteGame() : _texture(gpu::Texture::fromEncoded(RT_EMBEDDED_ASSET(GameSprites), "GameSprites")) {}

} // namespace game
