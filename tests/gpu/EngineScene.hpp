#pragma once

#include "gpu/Engine.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "support/Headless.hpp"

#include <SDL.h>

#include <memory>

namespace gputest {

// A texture of one colour.
inline std::shared_ptr<gpu::Texture> solid(int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return gpu::Texture::fromBitmap(rt::SurfacePtr(s));
}

inline Uint32 pixelAt(const SDL_Surface& picture, int x, int y) {
    return static_cast<const Uint32*>(picture.pixels)[y * picture.pitch / 4 + x];
}

// A started engine on a headless runtime, its root (a plain sprite) already made.
struct EngineScene {
    explicit EngineScene(const testsupport::Headless::Options& options = {}) : app(options) {
        engine.start();
        app.turn();
    }
    testsupport::Headless app;
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    gpu::Engine engine{app.runtime(), [this] { return root; }};
};

} // namespace gputest
