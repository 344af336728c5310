/*
 * Builds textures over shared bitmap data. fromEncoded() decodes and converts, then hands over to
 * fromBitmap(), which makes a root texture; fromTexture() makes regions that point at the same
 * TextureData. The bitmap therefore lives at least as long as any region of it, and bitmapWidth(),
 * upload() and bitmap() answer for the root, not the region.
 */
#include "gpu/Texture.hpp"

#include "gpu/TextureData.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace gpu {

std::shared_ptr<Texture> Texture::fromBitmap(rt::SurfacePtr bitmap, double scale, bool opaque) {
    if (!bitmap) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture);
    texture->opaque_ = opaque;
    // The size is read before the bitmap is moved away below.
    texture->pixels_ = {0, 0, static_cast<double>(bitmap->w), static_cast<double>(bitmap->h)};
    texture->scale_ = scale;
    texture->data_ = std::make_shared<TextureData>(std::move(bitmap));
    return texture;
}

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const std::byte> bytes, const std::string& name, double scale) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the source, also when decoding fails.
    SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!decoded) {
        rt::trace("cannot decode the image ", name, ": ", IMG_GetError());
        return nullptr;
    }
    // One pixel layout for every bitmap keeps uploads and pixel reads simple.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted) {
        rt::trace("cannot convert the image ", name, ": ", SDL_GetError());
        return nullptr;
    }
    return fromBitmap(rt::SurfacePtr(converted), scale);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const rt::Rectangle& region,
                                              double scaleModifier, std::optional<rt::Rectangle> frame, bool rotated) {
    if (!parent) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture);
    texture->data_ = parent->data_;
    texture->scale_ = parent->scale_ * scaleModifier;
    const double s = parent->scale_;
    // The parent's region is already in root pixels, so nested regions add up: with a parent at
    // pixel x 100 and scale 2, region x 10 gives 120 and width 30 gives 60 pixels. A scaleModifier
    // of 2 makes the new scale 4, so those 60 pixels measure 15 points.
    texture->pixels_ = {parent->pixels_.x + region.x * s, parent->pixels_.y + region.y * s, region.width * s,
                        region.height * s};
    texture->frame_ = frame;
    texture->rotated_ = rotated;
    texture->opaque_ = parent->opaque_;
    return texture;
}

int Texture::bitmapWidth() const { return data_->bitmap()->w; }
int Texture::bitmapHeight() const { return data_->bitmap()->h; }
SDL_Texture* Texture::upload(SDL_Renderer* renderer) const { return data_->upload(renderer); }
SDL_Surface* Texture::bitmap() const { return data_->bitmap(); }

} // namespace gpu
