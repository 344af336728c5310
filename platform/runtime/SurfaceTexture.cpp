#include "runtime/SurfaceTexture.hpp"

#include "runtime/Layer.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <cmath>

namespace rt {

namespace {

// The runtime tells only its layers that the renderer is about to be replaced (which destroys
// every texture made with it), so a layer that draws nothing listens on the native list's behalf.
class RendererWatch : public Layer {
public:
    void advance(double) override {}
    void render(SDL_Renderer*) override {}
    bool pointer(const PointerInput&) override { return false; }
    void rendererReset() override { ++resets; }
    std::uint64_t resets = 0;
};

struct Watch {
    std::uint64_t runtime = 0;
    RendererWatch layer;
};

Watch& watch() {
    static Watch w;
    return w;
}

// Names the renderer of the live runtime: it changes when the renderer is replaced and when
// the runtime is, so an upload made under another generation is gone and must not be touched.
std::uint64_t generation(const Watch& w) { return (w.runtime << 32) + w.layer.resets + 1; }

std::uint64_t currentGeneration() {
    Watch& w = watch();
    Runtime& runtime = Runtime::current();
    if (w.runtime != runtime.id()) {
        w.runtime = runtime.id();
        w.layer.resets = 0;
        runtime.addLayer(&w.layer);
    }
    return generation(w);
}

bool isLive(std::uint64_t uploadGeneration) {
    return Runtime::exists() && watch().runtime == Runtime::current().id() && generation(watch()) == uploadGeneration;
}

} // namespace

SurfaceTexture::~SurfaceTexture() { release(); }

void SurfaceTexture::reset(SurfacePtr picture) {
    release();
    picture_ = std::move(picture);
}

void SurfaceTexture::release() {
    if (texture_ && isLive(generation_)) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    uploadedTo_ = nullptr;
}

SDL_Texture* SurfaceTexture::upload(SDL_Renderer* renderer) {
    const std::uint64_t now = currentGeneration();
    if (texture_ && uploadedTo_ == renderer && generation_ == now) return texture_;
    release();
    if (!picture_) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, picture_.get());
    if (!texture_) {
        trace("cannot upload a native picture: ", SDL_GetError());
        return nullptr;
    }
    uploadedTo_ = renderer;
    generation_ = now;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

void SurfaceTexture::draw(const RenderContext& context, const Rectangle& area) {
    if (!picture_ || area.isEmpty() || context.alpha <= 0) return;
    SDL_Texture* texture = upload(context.renderer);
    if (!texture) return;
    const auto opacity = static_cast<Uint8>(std::lround(std::min(1.0, context.alpha) * 255));
    const Point corners[4] = {{area.left(), area.top()},
                              {area.right(), area.top()},
                              {area.left(), area.bottom()},
                              {area.right(), area.bottom()}};
    const float u[4] = {0, 1, 0, 1};
    const float v[4] = {0, 0, 1, 1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = context.matrix.transform(corners[i]);
        vertices[i] =
            SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, {255, 255, 255, opacity}, {u[i], v[i]}};
    }
    static constexpr int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(context.renderer, texture, vertices, 4, indices, 6);
}

} // namespace rt
