#include "runtime/TextRasterizer.hpp"

#include "runtime/Trace.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

int wrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::CENTER: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::RIGHT: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::LEFT: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Where a run of `inner` pixels starts in `outer`; both alignments list start, middle and end
// in that order.
int offset(int outer, int inner, int where) {
    return where == 0 ? 0 : where == 1 ? (outer - inner) / 2 : outer - inner;
}

// The box rounds out, so its picture covers it; the font's size rounds to the nearest pixel.
int boxPixels(double points, double scale) { return std::max(1, static_cast<int>(std::ceil(points * scale))); }
int fontPixels(double points, double scale) { return std::max(1, static_cast<int>(std::lround(points * scale))); }

} // namespace

TextRasterizer::TextRasterizer() : ready_(TTF_Init() == 0) {
    if (!ready_) trace("cannot start the text renderer: ", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Another user of the font library may have shut it down already; its fonts went with it.
    if (!ready_ || !TTF_WasInit()) return;
    for (auto& [name, font] : fonts_) TTF_CloseFont(font.opened);
    TTF_Quit();
}

TextRasterizer& TextRasterizer::shared() {
    static TextRasterizer rasterizer;
    return rasterizer;
}

bool TextRasterizer::registerFont(const std::string& name, std::span<const std::byte> bytes) {
    if (const auto old = fonts_.find(name); old != fonts_.end()) {
        TTF_CloseFont(old->second.opened);
        fonts_.erase(old);
    }
    Font font{std::vector<std::byte>(bytes.begin(), bytes.end())};
    // The size is set before each use.
    font.opened =
        ready_ ? TTF_OpenFontRW(SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size())), 1, 12)
               : nullptr;
    if (!font.opened) {
        trace("cannot load the font ", name, ": ", ready_ ? TTF_GetError() : "no text renderer");
        reported_.insert(name);
        return false;
    }
    // The opened font reads the bytes in place; moving the vector keeps them where they are.
    fonts_.emplace(name, std::move(font));
    reported_.erase(name);
    return true;
}

TTF_Font* TextRasterizer::sized(const std::string& name, int pixelSize) {
    const auto found = fonts_.find(name);
    if (found == fonts_.end()) {
        if (reported_.insert(name).second) trace("no font named ", name, " is registered");
        return nullptr;
    }
    TTF_Font* font = found->second.opened;
    if (TTF_SetFontSize(font, pixelSize) != 0) {
        trace("cannot size the font ", name, " to ", pixelSize, " pixels: ", TTF_GetError());
        return nullptr;
    }
    return font;
}

TextRasterizer::RenderedText TextRasterizer::render(std::string_view text, const TextFormat& format, double width,
                                                    double height, double scale) {
    const int boxWidth = boxPixels(width, scale);
    const int boxHeight = boxPixels(height, scale);
    RenderedText out{SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
                     {}};
    if (!out.picture) {
        trace("cannot make a text picture of ", boxWidth, " by ", boxHeight, " pixels: ", SDL_GetError());
        return out;
    }
    if (text.empty()) return out;
    TTF_Font* font = sized(format.font, fontPixels(format.size, scale));
    if (!font) return out;

    TTF_SetFontWrappedAlign(font, wrappedAlign(format.align));
    const SDL_Color colour{static_cast<Uint8>(format.colour >> 16), static_cast<Uint8>(format.colour >> 8),
                           static_cast<Uint8>(format.colour), 255};
    // Lines that wrap come out as wide as the box, aligned in it; otherwise as wide as the
    // longest line, which is then placed in the box.
    const SurfacePtr lines(TTF_RenderUTF8_Blended_Wrapped(font, std::string(text).c_str(), colour,
                                                          format.wordWrap ? static_cast<Uint32>(boxWidth) : 0));
    if (!lines) return out;
    SDL_Rect place{offset(boxWidth, lines->w, static_cast<int>(format.align)),
                   offset(boxHeight, lines->h, static_cast<int>(format.verticalAlign)), lines->w, lines->h};
    out.textBounds = {place.x / scale, place.y / scale, place.w / scale, place.h / scale};
    // A copy, not a blend: the box is transparent, and blending would darken the edges.
    SDL_SetSurfaceBlendMode(lines.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(lines.get(), nullptr, out.picture.get(), &place);
    return out;
}

} // namespace rt
