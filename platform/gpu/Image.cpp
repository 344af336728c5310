/*
 * Draws its texture with the given state and reports the texture's box; without a texture nothing
 * is drawn.
 */
#include "gpu/Image.hpp"

#include "gpu/Painter.hpp"
#include "gpu/Texture.hpp"

namespace gpu {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    // Setting the same texture again marks no change, so a clip may set its frame on each advance.
    if (texture == texture_) return;
    texture_ = std::move(texture);
    markChanged();
}

void Image::render(Painter& painter, const RenderState& state) {
    if (texture_) painter.drawTexture(*texture_, state);
}

rt::Rectangle Image::boundsIn(const rt::Matrix& toTarget) const {
    const double w = texture_ ? texture_->width() : 0;
    const double h = texture_ ? texture_->height() : 0;
    if (w == 0 && h == 0) {
        const rt::Point origin = toTarget.transform(rt::Point{0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return toTarget.transform(rt::Rectangle{0, 0, w, h});
}

} // namespace gpu
