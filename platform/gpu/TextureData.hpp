#pragma once

#include "runtime/Runtime.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace gpu {

// One decoded bitmap and its upload to the renderer. Uploaded at most once per renderer;
// when the renderer is replaced every upload is dropped and made again on next use.
class TextureData {
public:
    explicit TextureData(rt::SurfacePtr bitmap);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    SDL_Surface* bitmap() const { return bitmap_.get(); }
    SDL_Texture* upload(SDL_Renderer* renderer);
    // Drops every texture's upload: the renderer they were made with is going away.
    static void releaseAllUploads();
    // How many times any bitmap has been sent to a renderer (tests check sharing with it).
    static int uploadCount();

private:
    void release();

    rt::SurfacePtr bitmap_;
    SDL_Texture* uploaded_ = nullptr;
    SDL_Renderer* uploadedTo_ = nullptr;
};

} // namespace gpu
