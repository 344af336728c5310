#include "runtime/OffscreenTarget.hpp"

#include "runtime/Trace.hpp"

#include <SDL.h>

namespace rt {

OffscreenTarget::OffscreenTarget(SDL_Renderer* renderer, int width, int height, SDL_Color background,
                                 const SDL_Rect* clip)
    : renderer_(renderer), width_(width), height_(height) {
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) {
        trace("cannot draw offscreen at ", width, " by ", height, " pixels: ", SDL_GetError());
        return;
    }
    // Switching targets forgets the clip, and the previous target may itself be offscreen.
    previous_ = SDL_GetRenderTarget(renderer_);
    clipped_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &previousClip_);
    SDL_GetRenderDrawColor(renderer_, &colour_[0], &colour_[1], &colour_[2], &colour_[3]);
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    // Nothing was saved or switched, so nothing may be restored.
    if (!target_) return;
    // The target comes first, because switching it would lose a clip set before.
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &previousClip_ : nullptr);
    SDL_SetRenderDrawColor(renderer_, colour_[0], colour_[1], colour_[2], colour_[3]);
    SDL_DestroyTexture(target_);
}

SurfacePtr OffscreenTarget::read() const {
    if (!target_) return nullptr;
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
        trace("cannot read back a picture of ", width_, " by ", height_, " pixels: ", SDL_GetError());
        return nullptr;
    }
    return pixels;
}

} // namespace rt
