#include "gpu/Painter.hpp"

#include "gpu/FragmentFilter.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Trace.hpp"

#include <algorithm>

namespace gpu {

void Painter::begin(SDL_Renderer* renderer, double contentScale) {
    renderer_ = renderer;
    contentScale_ = contentScale;
    batchTexture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

void Painter::finish() { flush(); }

void Painter::drawChild(DisplayObject& child, const RenderState& parentState) {
    // Transparent objects are skipped here but stay touchable.
    if (!child.visible() || child.alpha() <= 0) return;
    const RenderState state{parentState.matrix * child.transformationMatrix(), parentState.alpha * child.alpha()};
    if (child.filter()) {
        child.filter()->render(child, *this, state);
    } else {
        child.render(*this, state);
    }
}

void Painter::drawTexture(const Texture& texture, const RenderState& state) {
    SDL_Texture* uploaded = texture.upload(renderer_);
    if (!uploaded) return;
    const rt::Rectangle& px = texture.pixelRegion();
    // The picture's box in the object's space: the frame shifts a trimmed picture into place.
    const double w = (texture.rotated() ? px.height : px.width) / texture.scale();
    const double h = (texture.rotated() ? px.width : px.height) / texture.scale();
    const double left = texture.frame() ? -texture.frame()->x : 0;
    const double top = texture.frame() ? -texture.frame()->y : 0;
    const rt::Point corners[4] = {state.matrix.transform(rt::Point{left, top}),
                                  state.matrix.transform(rt::Point{left + w, top}),
                                  state.matrix.transform(rt::Point{left + w, top + h}),
                                  state.matrix.transform(rt::Point{left, top + h})};
    const float bw = static_cast<float>(texture.bitmapWidth());
    const float bh = static_cast<float>(texture.bitmapHeight());
    const float u0 = static_cast<float>(px.x) / bw, u1 = static_cast<float>(px.right()) / bw;
    const float v0 = static_cast<float>(px.y) / bh, v1 = static_cast<float>(px.bottom()) / bh;
    if (texture.rotated()) {
        // Stored a quarter turn clockwise: the picture's top-left is the region's top-right.
        const SDL_FPoint uv[4] = {{u1, v0}, {u1, v1}, {u0, v1}, {u0, v0}};
        quad(uploaded, corners, uv, state.alpha);
    } else {
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        quad(uploaded, corners, uv, state.alpha);
    }
}

rt::SurfacePtr Painter::drawOffscreen(DisplayObject& object, const RenderState& state, int width, int height,
                                     SDL_Color background, const SDL_Rect* clip) {
    flush();
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    rt::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !pixels) {
        rt::trace("cannot draw offscreen at ", width, " by ", height, " pixels: ", SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return nullptr;
    }
    // Switching targets forgets the clip, and the previous target may itself be offscreen.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect previousClip;
    SDL_RenderGetClipRect(renderer_, &previousClip);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);

    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    object.render(*this, state);
    flush();
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch);

    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &previousClip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_DestroyTexture(target);
    return pixels;
}

void Painter::quad(SDL_Texture* texture, const rt::Point corners[4], const SDL_FPoint uv[4], double alpha) {
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(SDL_Vertex{{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                                       {255, 255, 255, a},
                                       uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void Painter::flush() {
    if (!vertices_.empty() && batchTexture_) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace gpu
