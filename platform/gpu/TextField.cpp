#include "gpu/TextField.hpp"

#include "gpu/FontRegistry.hpp"
#include "gpu/Painter.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Trace.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace gpu {

namespace {

int alignedOffset(int room, int size, bool start, bool end) {
    if (start) return 0;
    if (end) return room - size;
    return (room - size) / 2;
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color),
      boxWidth_(width),
      boxHeight_(height) {}

void TextField::registerFont(std::string name, std::span<const std::byte> bytes) {
    FontRegistry::instance().add(std::move(name), bytes);
}

void TextField::invalidate() {
    stale_ = true;
    markChanged();
}

void TextField::setText(std::string text) {
    if (text != text_) text_ = std::move(text), invalidate();
}
void TextField::setFontName(std::string name) {
    if (name != fontName_) fontName_ = std::move(name), invalidate();
}
void TextField::setFontSize(double size) {
    if (size != fontSize_) fontSize_ = size, invalidate();
}
void TextField::setColor(std::uint32_t color) {
    if (color != color_) color_ = color, invalidate();
}
void TextField::setHAlign(HAlign align) {
    if (align != hAlign_) hAlign_ = align, invalidate();
}
void TextField::setVAlign(VAlign align) {
    if (align != vAlign_) vAlign_ = align, invalidate();
}
void TextField::setWidth(double width) {
    if (width != boxWidth_) boxWidth_ = width, invalidate();
}
void TextField::setHeight(double height) {
    if (height != boxHeight_) boxHeight_ = height, invalidate();
}

rt::Rectangle TextField::boundsIn(const rt::Matrix& toTarget) const {
    return toTarget.transform(rt::Rectangle{0, 0, boxWidth_, boxHeight_});
}

void TextField::render(Painter& painter, const RenderState& state) {
    if (stale_ || painter.contentScale() != rasterScale_) rasterise(painter.contentScale());
    if (picture_) painter.drawTexture(*picture_, state);
}

void TextField::rasterise(double pixelsPerPoint) {
    stale_ = false;
    rasterScale_ = pixelsPerPoint;
    picture_.reset();
    const int boxW = static_cast<int>(std::ceil(boxWidth_ * pixelsPerPoint));
    const int boxH = static_cast<int>(std::ceil(boxHeight_ * pixelsPerPoint));
    if (text_.empty() || boxW <= 0 || boxH <= 0) return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerPoint)));
    TTF_Font* font = FontRegistry::instance().font(fontName_, pixelSize);
    if (!font) return;

    TTF_SetFontWrappedAlign(font, hAlign_ == HAlign::LEFT     ? TTF_WRAPPED_ALIGN_LEFT
                                  : hAlign_ == HAlign::CENTER ? TTF_WRAPPED_ALIGN_CENTER
                                                              : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color ink{static_cast<Uint8>(color_ >> 16), static_cast<Uint8>(color_ >> 8), static_cast<Uint8>(color_),
                        255};
    rt::SurfacePtr lines(TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), ink, static_cast<Uint32>(boxW)));
    rt::SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!lines || !box) {
        rt::trace("cannot draw the text \"", text_, "\": ", TTF_GetError());
        return;
    }
    // Copied, not blended, onto the box: the glyphs' own coverage is the alpha. The clear
    // pixels carry the ink's colour too, so smoothing at the edges never darkens them. Whole
    // pixel offsets keep the font's pixels on the bitmap's.
    SDL_FillRect(box.get(), nullptr, color_ & 0xFFFFFF);
    SDL_SetSurfaceBlendMode(lines.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{alignedOffset(boxW, lines->w, hAlign_ == HAlign::LEFT, hAlign_ == HAlign::RIGHT),
                alignedOffset(boxH, lines->h, vAlign_ == VAlign::TOP, vAlign_ == VAlign::BOTTOM), lines->w, lines->h};
    SDL_BlitSurface(lines.get(), nullptr, box.get(), &at);
    picture_ = Texture::fromBitmap(std::move(box), pixelsPerPoint);
}

} // namespace gpu
