/*
 * Keeps a list of the live bitmaps so that their uploads can be released together; the constructor
 * and destructor keep it in step. A released bitmap is uploaded again at its next upload().
 */
#include "gpu/TextureData.hpp"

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

TextureData::TextureData(rt::SurfacePtr bitmap) {
    picture_.reset(std::move(bitmap));
    everyTexture().push_back(this);
}

TextureData::~TextureData() { std::erase(everyTexture(), this); }

SDL_Texture* TextureData::upload(SDL_Renderer* renderer) {
    // Asked before uploading, so that only new, successful uploads are counted.
    const bool fresh = !picture_.isUploadedTo(renderer);
    SDL_Texture* uploaded = picture_.upload(renderer);
    if (fresh && uploaded) ++uploads;
    return uploaded;
}

void TextureData::releaseAllUploads() {
    for (TextureData* t : everyTexture()) t->picture_.releaseUpload();
}

int TextureData::uploadCount() { return uploads; }

} // namespace gpu
