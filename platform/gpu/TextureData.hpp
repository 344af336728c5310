#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/SurfaceTexture.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace gpu {

// One decoded bitmap and its upload to the renderer, made at most once per renderer. An
// upload is never used or destroyed once its renderer is gone (replaced, or its runtime
// ended), even when a new renderer takes the old one's address.
class TextureData {
public:
    explicit TextureData(rt::SurfacePtr bitmap);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    SDL_Surface* bitmap() const { return picture_.surface(); }
    SDL_Texture* upload(SDL_Renderer* renderer);
    // The bitmap's pixels were drawn anew in place: the upload is refreshed at its next use.
    void markChanged() { picture_.markChanged(); }
    // Drops every texture's upload while their renderer still runs, so textures that outlive
    // their engine (the shared sheet does) hold no renderer memory.
    static void releaseAllUploads();
    // How many times any bitmap has been sent to a renderer (tests check sharing with it).
    static int uploadCount();

private:
    rt::SurfaceTexture picture_;
};

} // namespace gpu
