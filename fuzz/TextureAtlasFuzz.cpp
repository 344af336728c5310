// A texture atlas description of any bytes: it gives an atlas, empty when it is not one,
// and every region it holds has a size in points that is a finite number.
#include "gpu/Texture.hpp"
#include "gpu/TextureAtlas.hpp"

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
const std::shared_ptr<gpu::Texture>& sheet() {
    // A small bitmap shown at scale 2, so that regions are divided on the way in.
    static const auto texture =
        gpu::Texture::fromBitmap(rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888)), 2);
    return texture;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gpu::TextureAtlas atlas(sheet(), std::string_view(reinterpret_cast<const char*>(data), size));
    const auto names = atlas.getNames();
    const auto textures = atlas.getTextures();
    if (names.size() != textures.size()) __builtin_trap();
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i] || !atlas.getTexture(names[i])) __builtin_trap();
        if (!std::isfinite(textures[i]->width()) || !std::isfinite(textures[i]->height())) __builtin_trap();
    }
    return 0;
}
