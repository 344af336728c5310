#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/Rectangle.hpp"
#include "runtime/Runtime.hpp"

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace rt {

// A picture kept in memory and its upload to the renderer, made on first use and kept until
// the picture changes or the renderer is replaced. Native display objects draw through it,
// and so do the GPU framework's textures.
class SurfaceTexture {
public:
    SurfaceTexture() = default;
    ~SurfaceTexture();
    SurfaceTexture(const SurfaceTexture&) = delete;
    SurfaceTexture& operator=(const SurfaceTexture&) = delete;

    // Takes the picture (null for none) and drops the upload of the previous one.
    void reset(SurfacePtr picture);
    SDL_Surface* surface() const { return picture_.get(); }

    // The picture uploaded to `renderer`, the live runtime's: the upload at hand while it was
    // made with this very renderer, otherwise a new one. Null without a picture, or when the
    // upload fails (one log line).
    SDL_Texture* upload(SDL_Renderer* renderer);
    bool isUploadedTo(SDL_Renderer* renderer) const;
    // Drops the upload and keeps the picture.
    void releaseUpload();
    // The picture's pixels were drawn anew in place: the upload is refreshed at its next use,
    // into the same texture.
    void markChanged() { stale_ = true; }

    // Draws the picture stretched over `area`, given in the context's local space, with the
    // context's transform (rotations and skews included) and opacity.
    // An opaque picture at full opacity is copied without blending, and as a rectangle also when
    // it is scaled, which the software renderer does as a plain blit.
    void draw(const RenderContext& context, const Rectangle& area, bool opaque = false);

private:
    SurfacePtr picture_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* uploadedTo_ = nullptr;
    // The runtime's renderer generation at the upload.
    std::uint64_t generation_ = 0;
    bool stale_ = false;
};

} // namespace rt
