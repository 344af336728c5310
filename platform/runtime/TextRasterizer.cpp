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
    // The fonts close while the library runs; the library stops once for each start, so it
    // goes on for any other user that started it too.
    for (auto& [name, font] : fonts_) close(font);
    if (ready_) TTF_Quit();
}

TextRasterizer& TextRasterizer::shared() {
    static TextRasterizer rasterizer;
    return rasterizer;
}

void TextRasterizer::close(Font& font) {
    if (font.opened) TTF_CloseFont(font.opened);
    font.opened = nullptr;
}

bool TextRasterizer::hasFont(const std::string& name) const {
    const auto found = fonts_.find(name);
    return found != fonts_.end() && found->second.opened;
}

bool TextRasterizer::registerFont(const std::string& name, std::span<const std::byte> bytes) {
    unknownReported_.erase(name);
    Font& font = fonts_[name];
    close(font);
    font = Font{};
    font.bytes.assign(bytes.begin(), bytes.end());
    if (!ready_) {
        font.error = "no text renderer";
        return false;
    }
    // The size is set before each use; the opened font reads the bytes in place.
    font.opened = TTF_OpenFontRW(SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size())), 1, 12);
    if (!font.opened) font.error = TTF_GetError();
    return font.opened != nullptr;
}

TTF_Font* TextRasterizer::sized(const std::string& name, int pixelSize) {
    const auto found = fonts_.find(name);
    if (found == fonts_.end()) {
        if (unknownReported_.insert(name).second) trace("no font is registered as ", name, "; its text draws nothing");
        return nullptr;
    }
    Font& font = found->second;
    if (!font.opened) {
        if (!font.reported) trace("cannot load the font ", name, ": ", font.error, "; its text draws nothing");
        font.reported = true;
        return nullptr;
    }
    if (TTF_SetFontSize(font.opened, pixelSize) != 0) {
        trace("cannot size the font ", name, " to ", pixelSize, " pixels: ", TTF_GetError());
        return nullptr;
    }
    return font.opened;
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
    if (!lines) {
        trace("cannot set the text \"", text, "\": ", TTF_GetError());
        return out;
    }
    SDL_Rect place{offset(boxWidth, lines->w, static_cast<int>(format.align)),
                   offset(boxHeight, lines->h, static_cast<int>(format.verticalAlign)), lines->w, lines->h};
    out.textBounds = {place.x / scale, place.y / scale, place.w / scale, place.h / scale};
    // A copy, not a blend, onto a box clear in the text's colour: the glyphs' coverage is the
    // alpha, and no pixel anywhere holds another colour for smoothing to mix in.
    SDL_FillRect(out.picture.get(), nullptr, format.colour & 0xFFFFFF);
    SDL_SetSurfaceBlendMode(lines.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(lines.get(), nullptr, out.picture.get(), &place);
    return out;
}

} // namespace rt
