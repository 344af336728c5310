#include "runtime/FontFace.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace rt {

namespace {

// The size a face is first opened at, to learn whether its bytes are a font.
constexpr int PROBE_PIXELS = 12;

} // namespace

FontFace::~FontFace() { closeAll(); }

void FontFace::closeAll() {
    for (const Sized& sized : open_) TTF_CloseFont(sized.font);
    open_.clear();
}

bool FontFace::load(std::span<const std::byte> bytes) {
    closeAll();
    error_.clear();
    bytes_.assign(bytes.begin(), bytes.end());
    open_.reserve(MAX_OPEN);
    usable_ = open(PROBE_PIXELS, TTF_STYLE_NORMAL) != nullptr;
    if (!usable_) error_ = TTF_GetError();
    return usable_;
}

void FontFace::refuse(std::string why) {
    closeAll();
    bytes_.clear();
    usable_ = false;
    error_ = std::move(why);
}

bool FontFace::isOpen(int pixels, int style) const {
    return std::any_of(open_.begin(), open_.end(),
                       [&](const Sized& sized) { return sized.pixels == pixels && sized.style == style; });
}

TTF_Font* FontFace::at(int pixels, int style) {
    if (!usable_) return nullptr;
    const auto found = std::find_if(open_.begin(), open_.end(), [&](const Sized& sized) {
        return sized.pixels == pixels && sized.style == style;
    });
    if (found != open_.end()) {
        std::rotate(open_.begin(), found, found + 1);
        TTF_Font* font = open_.front().font;
        // A user may have added a style of its own (a slant) since.
        if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
        return font;
    }
    return open(pixels, style);
}

TTF_Font* FontFace::open(int pixels, int style) {
    // The font reads the bytes in place.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, pixels);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, style);
    if (open_.size() == MAX_OPEN) {
        TTF_CloseFont(open_.back().font);
        open_.pop_back();
    }
    open_.insert(open_.begin(), Sized{pixels, style, font});
    return font;
}

} // namespace rt
