#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace rt {

// A font face's bytes and the fonts opened from them, one for each pixel size and style in use.
// The font library empties a font's glyph cache whenever its size or style changes, so texts
// of several sizes keep a font each and alternating between them sets no glyph twice. Beyond
// MAX_OPEN the least recently used is closed, so a text whose size is animated holds no more.
// Main thread only.
class FontFace {
public:
    static constexpr std::size_t MAX_OPEN = 6;

    FontFace() = default;
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Takes a copy of `bytes` in place of the face's own, closing every font opened from those;
    // false, with error(), when they are no font. The font library must be running.
    bool load(std::span<const std::byte> bytes);
    // Closes every font and keeps no face, because of `why`.
    void refuse(std::string why);

    // Whether the bytes loaded last are a font.
    bool usable() const { return usable_; }
    const std::string& error() const { return error_; }

    // The font at `pixels` with the library's `style` bits; null when the face is not usable or
    // cannot be opened at that size (the library's error says why). It stays good until the
    // next call.
    TTF_Font* at(int pixels, int style);

    std::size_t openCount() const { return open_.size(); }
    bool isOpen(int pixels, int style) const;

private:
    struct Sized {
        int pixels;
        int style;
        TTF_Font* font;
    };
    TTF_Font* open(int pixels, int style);
    void closeAll();

    std::vector<std::byte> bytes_;
    // The most recently used first.
    std::vector<Sized> open_;
    bool usable_ = false;
    std::string error_;
};

} // namespace rt
