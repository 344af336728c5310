#include "gpu/TextureData.hpp"

#include "runtime/Trace.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace gpu {

namespace {
std::vector<TextureData*>& everyTexture() {
    static std::vector<TextureData*> all;
    return all;
}
int uploads = 0;
} // namespace

TextureData::TextureData(rt::SurfacePtr bitmap) : bitmap_(std::move(bitmap)) { everyTexture().push_back(this); }

TextureData::~TextureData() {
    release();
    std::erase(everyTexture(), this);
}

void TextureData::release() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    uploadedTo_ = nullptr;
}

SDL_Texture* TextureData::upload(SDL_Renderer* renderer) {
    if (uploaded_ && uploadedTo_ == renderer) return uploaded_;
    release();
    if (!bitmap_) return nullptr;
    uploaded_ = SDL_CreateTextureFromSurface(renderer, bitmap_.get());
    if (!uploaded_) {
        rt::trace("cannot upload a texture: ", SDL_GetError());
        return nullptr;
    }
    ++uploads;
    uploadedTo_ = renderer;
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    return uploaded_;
}

void TextureData::releaseAllUploads() {
    for (TextureData* t : everyTexture()) t->release();
}

int TextureData::uploadCount() { return uploads; }

} // namespace gpu
