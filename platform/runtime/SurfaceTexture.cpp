/*
 * Keeps a surface in memory, turns it into a texture the first time upload() or draw() needs one,
 * and then reuses that texture. The texture is tied to a renderer pointer and a renderer
 * generation; when either no longer fits, it is made again from the surface. draw() copies a
 * rectangle where the transform allows it and leaves other cases to renderQuad().
 */
#include "runtime/SurfaceTexture.hpp"

#include "runtime/RenderQuad.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <cmath>

namespace rt {

SurfaceTexture::~SurfaceTexture() { releaseUpload(); }

void SurfaceTexture::reset(SurfacePtr picture) {
    // Dropped here because upload() would otherwise go on returning the previous picture's
    // texture.
    releaseUpload();
    picture_ = std::move(picture);
}

bool SurfaceTexture::isUploadedTo(SDL_Renderer* renderer) const {
    // A renderer at the address of a destroyed one is another renderer: the generation tells.
    return texture_ && uploadedTo_ == renderer && Runtime::rendererIsLive(generation_);
}

void SurfaceTexture::releaseUpload() {
    // An upload of an earlier generation went with its renderer.
    if (texture_ && Runtime::rendererIsLive(generation_)) SDL_DestroyTexture(texture_);
    // Cleared even when nothing was destroyed, so that a pointer lost with its renderer is not
    // used again.
    texture_ = nullptr;
    uploadedTo_ = nullptr;
}

SDL_Texture* SurfaceTexture::upload(SDL_Renderer* renderer) {
    if (isUploadedTo(renderer)) {
        // picture_ cannot be null here, since reset() drops the texture together with the old
        // surface.
        if (stale_ && SDL_UpdateTexture(texture_, nullptr, picture_->pixels, picture_->pitch) != 0)
            trace("cannot refresh a picture: ", SDL_GetError());
        stale_ = false;
        return texture_;
    }
    // A new upload reads the pixels as they are now, which covers a pending refresh.
    stale_ = false;
    releaseUpload();
    if (!picture_) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, picture_.get());
    if (!texture_) {
        trace("cannot upload a picture: ", SDL_GetError());
        return nullptr;
    }
    uploadedTo_ = renderer;
    generation_ = Runtime::current().rendererGeneration();
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return texture_;
}

void SurfaceTexture::draw(const RenderContext& context, const Rectangle& area, bool opaque) {
    if (!picture_ || area.isEmpty() || context.alpha <= 0) return;
    SDL_Texture* texture = upload(context.renderer);
    if (!texture) return;
    const Matrix& m = context.matrix;
    const bool copiedWhole = opaque && context.alpha >= 1;
    // Set at each draw, because the texture keeps the mode of the draw before.
    SDL_SetTextureBlendMode(texture, copiedWhole ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const bool onlyMoved = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    if (onlyMoved || (copiedWhole && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0)) {
        // A plain copy, which the software renderer does texel for pixel (its triangles drop
        // one texel across a picture's width).
        const Point origin = m.transform(Point{area.left(), area.top()});
        const SDL_FRect to{static_cast<float>(origin.x), static_cast<float>(origin.y), static_cast<float>(m.a * area.width),
                           static_cast<float>(m.d * area.height)};
        // An alpha of 0.5 gives lround(127.5) = 128; the min keeps alphas above 1 within a Uint8.
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(std::min(1.0, context.alpha) * 255)));
        SDL_RenderCopyF(context.renderer, texture, nullptr, &to);
        return;
    }
    renderQuad(context, area, texture);
}

} // namespace rt
