#pragma once

#include "runtime/Rectangle.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/TextFormat.hpp"

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace rt {

// Sets text into pictures with fonts registered by name from memory (embedded fonts). Both
// display lists draw their text fields through it. Main thread only.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The process's fonts, which the text fields of both display lists use.
    static TextRasterizer& shared();

    // Keeps a copy of the bytes; a name registered again takes the new font. Bytes that are no
    // font give false, and text set in that name draws nothing; the first such text says why
    // in one log line, as the first text in a name never registered does.
    bool registerFont(const std::string& name, std::span<const std::byte> bytes);
    bool hasFont(const std::string& name) const;

    struct RenderedText {
        // The box, width by height points at `scale` pixels per point (rounded up, at least one
        // pixel), transparent except for the text; straight ARGB, the transparent pixels in the
        // text's colour too, so smoothing never darkens the text's edges.
        SurfacePtr picture;
        // Where the laid-out text lies in the box, in points; it may reach outside the box,
        // whose picture is cut to it. Empty when nothing was set (no text, or no usable font).
        Rectangle textBounds;
    };
    // `text` (UTF-8, lines broken at '\n') laid out in a box of `width` by `height` points.
    RenderedText render(std::string_view text, const TextFormat& format, double width, double height, double scale = 1);

private:
    struct Font {
        std::vector<std::byte> bytes;
        TTF_Font* opened = nullptr;
        // Why it could not be opened, and whether text has said so already.
        std::string error;
        bool reported = false;
    };
    // The named font set to `pixelSize` pixels per em, or null.
    TTF_Font* sized(const std::string& name, int pixelSize);
    void close(Font& font);

    std::map<std::string, Font> fonts_;
    // Names never registered that text asked for, so each is logged once.
    std::set<std::string> unknownReported_;
    // Whether this instance started the font library, and so must stop it.
    bool ready_ = false;
};

} // namespace rt
