#pragma once

#include "runtime/Rectangle.hpp"
#include "runtime/Runtime.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace gpu {

class TextureData;

// A picture to draw: either a whole decoded bitmap, or a region of another texture. A region
// holds no pixels of its own; it shares its root's bitmap, which is uploaded to the renderer
// once, on first use. Sizes are points: pixels divided by the texture's scale.
class Texture {
public:
    // Takes the bitmap; null when there is none. `opaque` says that every pixel of it is fully
    // opaque: drawn at full opacity, it may then be copied rather than blended.
    static std::shared_ptr<Texture> fromBitmap(rt::SurfacePtr bitmap, double scale = 1, bool opaque = false);
    // Decodes an encoded image (PNG); a picture that cannot be decoded gives null and one log line.
    static std::shared_ptr<Texture> fromEncoded(std::span<const std::byte> bytes, const std::string& name, double scale = 1);
    // A region of `parent` in its points. Its size in points is the region divided by
    // `scaleModifier`. `frame`, in the new texture's points, places a trimmed picture inside
    // its untrimmed box (frame x and y are zero or negative); `rotated` marks a region stored
    // turned a quarter clockwise in the sheet.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const rt::Rectangle& region,
                                                double scaleModifier = 1,
                                                std::optional<rt::Rectangle> frame = std::nullopt,
                                                bool rotated = false);

    // Size in points, of the untrimmed box when there is a frame. Inline: bounds read them
    // many times a frame.
    double width() const { return frame_ ? frame_->width : (rotated_ ? pixels_.height : pixels_.width) / scale_; }
    double height() const { return frame_ ? frame_->height : (rotated_ ? pixels_.width : pixels_.height) / scale_; }
    double scale() const { return scale_; }
    const std::optional<rt::Rectangle>& frame() const { return frame_; }
    bool rotated() const { return rotated_; }
    // Every pixel of the bitmap, and so of every region of it, is fully opaque.
    bool opaque() const { return opaque_; }

    // The region in the root bitmap's pixels, and that bitmap's size.
    const rt::Rectangle& pixelRegion() const { return pixels_; }
    int bitmapWidth() const;
    int bitmapHeight() const;
    // The uploaded picture for `renderer`; uploads on first use.
    SDL_Texture* upload(SDL_Renderer* renderer) const;
    // The root bitmap's pixels.
    SDL_Surface* bitmap() const;
    const std::shared_ptr<TextureData>& data() const { return data_; }

private:
    Texture() = default;

    std::shared_ptr<TextureData> data_;
    rt::Rectangle pixels_;
    double scale_ = 1;
    std::optional<rt::Rectangle> frame_;
    bool rotated_ = false;
    bool opaque_ = false;
};

} // namespace gpu
