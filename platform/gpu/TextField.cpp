/*
 * Keeps a texture of the laid-out text and draws it again on later frames without setting the text
 * anew. The setters go through change(), which ignores an equal value and otherwise marks the
 * picture stale; render() then rebuilds it, so several changes between two frames cost one
 * rasterisation.
 */
#include "gpu/TextField.hpp"

#include "gpu/Painter.hpp"
#include "gpu/Texture.hpp"
#include "runtime/TextRasterizer.hpp"

namespace gpu {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : text_(std::move(text)),
      format_{.font = std::move(fontName), .size = fontSize, .colour = color, .wordWrap = true},
      boxWidth_(width),
      boxHeight_(height) {}

void TextField::registerFont(std::string name, std::span<const std::byte> bytes) {
    rt::TextRasterizer::shared().registerFont(name, bytes);
}

void TextField::setText(std::string text) { change(text_, std::move(text)); }
void TextField::setFontName(std::string name) { change(format_.font, std::move(name)); }
void TextField::setFontSize(double size) { change(format_.size, size); }
void TextField::setColor(std::uint32_t color) { change(format_.colour, color); }
void TextField::setHAlign(HAlign align) { change(format_.align, align); }
void TextField::setVAlign(VAlign align) { change(format_.verticalAlign, align); }
// Changes the box that the text wraps in; the glyphs are not stretched.
void TextField::setWidth(double width) { change(boxWidth_, width); }
void TextField::setHeight(double height) { change(boxHeight_, height); }

rt::Rectangle TextField::boundsIn(const rt::Matrix& toTarget) const {
    return toTarget.transform(rt::Rectangle{0, 0, boxWidth_, boxHeight_});
}

void TextField::render(Painter& painter, const RenderState& state) {
    // The picture holds pixels for one scale, so a painter at another scale forces a rebuild even
    // when the text is unchanged.
    if (stale_ || painter.contentScale() != rasterScale_) rasterise(painter.contentScale());
    if (picture_) painter.drawTexture(*picture_, state);
}

void TextField::rasterise(double pixelsPerPoint) {
    // Cleared before the early returns, so a field with nothing to show keeps a null picture and
    // is not tried again on each frame.
    stale_ = false;
    rasterScale_ = pixelsPerPoint;
    picture_.reset();
    if (text_.empty() || boxWidth_ <= 0 || boxHeight_ <= 0) return;
    auto set = rt::TextRasterizer::shared().render(text_, format_, boxWidth_, boxHeight_, pixelsPerPoint);
    // Nothing set (no usable font): nothing to upload.
    if (set.textBounds.isEmpty()) return;
    picture_ = Texture::fromBitmap(std::move(set.picture), pixelsPerPoint);
}

} // namespace gpu
