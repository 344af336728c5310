#pragma once

#include "runtime/FontFace.hpp"
#include "runtime/Rectangle.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/TextFormat.hpp"
#include "runtime/TextLayout.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace rt {

// Sets text into pictures with fonts registered by name from memory (embedded fonts). Both
// display lists draw their text fields through it. Main thread only.
//
// A name that was never registered falls back to DefaultFont, which every rasterizer has, or,
// where the caller asks so, draws nothing; a name registered with bytes that are no font draws
// nothing. Either is logged once per name.
// Bold text takes the name's bold face, or the regular face emboldened when it has none.
class TextRasterizer {
public:
    enum Weight { REGULAR, BOLD };

    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The process's fonts, which the text fields of both display lists use.
    static TextRasterizer& shared();

    // Keeps a copy of the bytes; a name registered again takes the new face. Bytes that are no
    // font give false.
    bool registerFont(const std::string& name, std::span<const std::byte> bytes, Weight weight = REGULAR);
    bool hasFont(const std::string& name) const;

    // The face that sets `format` at `scale` pixels per point, sized and styled; null when
    // there is none (one log line). Each size keeps a font of its own (see FontFace); the font
    // stays good until the next call.
    TTF_Font* face(const TextFormat& format, double scale, bool fallBack);

    struct RenderedText {
        // The box, width by height points at `scale` pixels per point (rounded up, at least one
        // pixel), transparent except for the text; straight ARGB, the transparent pixels in the
        // text's colour too, so smoothing never darkens the text's edges.
        SurfacePtr picture;
        // Where the laid-out text lies in the box, in points; it may reach outside the box,
        // whose picture is cut to it. Empty when nothing was set (no text, or no usable font).
        Rectangle textBounds;
    };
    // `text` (UTF-8, lines broken at '\n') laid out in a box of `width` by `height` points; a
    // font never registered draws nothing.
    RenderedText render(std::string_view text, const TextFormat& format, double width, double height, double scale = 1);

    // Where a laid-out text goes in a picture, in pixels.
    struct Canvas {
        int width;
        int height;
        // Where the text's origin lies in the picture.
        int originX = 0;
        int originY = 0;
        // Characters drawn on the selection's colour.
        int selectionBegin = 0;
        int selectionEnd = 0;
        // The colour of the transparent pixels (see RenderedText).
        std::uint32_t clearColour = 0;
    };
    static constexpr std::uint32_t SELECTION_COLOUR = 0x4A90E2;
    // A new picture of the canvas's size holding `layout`'s text; null when it cannot be made.
    SurfacePtr paint(const TextLayout& layout, const TextLayout::Source& source, const Canvas& canvas, double scale);

    // The box's size in pixels: it rounds out, so its picture covers it.
    static int boxPixels(double points, double scale);

private:
    struct Family {
        FontFace regular;
        FontFace bold;
        // Whether text has said already that it cannot be set in this family.
        bool reported = false;
    };
    Family* family(const std::string& name, bool fallBack);

    std::map<std::string, Family> fonts_;
    // Names never registered that text asked for, so each is logged once.
    std::set<std::string> unknownReported_;
    // Whether this instance started the font library, and so must stop it.
    bool ready_ = false;
};

} // namespace rt
