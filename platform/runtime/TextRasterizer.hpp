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

    // The process's fonts, which the native text fields use.
    static TextRasterizer& shared();

    // Keeps a copy of the bytes; a name registered again takes the new font. A font that
    // cannot be read is not registered: one log line, and text set in it draws nothing.
    bool registerFont(const std::string& name, std::span<const std::byte> bytes);
    bool hasFont(const std::string& name) const { return fonts_.contains(name); }

    struct RenderedText {
        // The box, width by height points at `scale` pixels per point (rounded up, at least one
        // pixel), transparent except for the text; straight ARGB.
        SurfacePtr picture;
        // Where the laid-out text lies in the box, in points; it may reach outside the box,
        // whose picture is cut to it.
        Rectangle textBounds;
    };
    // `text` (UTF-8, lines broken at '\n') laid out in a box of `width` by `height` points.
    RenderedText render(std::string_view text, const TextFormat& format, double width, double height, double scale = 1);

private:
    struct Font {
        std::vector<std::byte> bytes;
        TTF_Font* opened = nullptr;
    };
    // The named font set to `pixelSize` pixels per em, or null.
    TTF_Font* sized(const std::string& name, int pixelSize);

    std::map<std::string, Font> fonts_;
    // Names already reported as missing, so each is logged once.
    std::set<std::string> reported_;
    bool ready_ = false;
};

} // namespace rt
