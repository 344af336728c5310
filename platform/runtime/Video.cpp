#include "runtime/Video.hpp"

#include "runtime/NetStream.hpp"

#include <SDL.h>

#include <algorithm>

namespace rt {

Video::Video(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void Video::attachNetStream(std::shared_ptr<NetStream> stream) {
    stream_ = std::move(stream);
    cleared_ = false;
    if (stream_) stream_->setPictureSize(width_, height_);
}

void Video::clear() {
    cleared_ = true;
    clearedAt_ = stream_ ? stream_->pictureGeneration() : 0;
}

bool Video::showsPicture() const {
    if (!stream_ || !stream_->picture().surface()) return false;
    return !cleared_ || stream_->pictureGeneration() > clearedAt_;
}

void Video::render(const RenderContext& context) {
    if (!showsPicture()) return;
    SurfaceTexture& picture = stream_->picture();
    const Matrix& m = context.matrix;
    SDL_Texture* texture = picture.upload(context.renderer);
    if (!texture) return;
    // Pictures are opaque: unturned and at full opacity they are copied as a rectangle without
    // blending, which the software renderer does as a plain blit.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && context.alpha >= 1) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_FRect area{static_cast<float>(m.tx), static_cast<float>(m.ty), static_cast<float>(m.a * width_),
                             static_cast<float>(m.d * height_)};
        SDL_RenderCopyF(context.renderer, texture, nullptr, &area);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    picture.draw(context, ownBounds());
}

Rectangle Video::ownBounds() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

} // namespace rt
