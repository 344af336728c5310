#pragma once

#include "runtime/TextFormat.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _TTF_Font TTF_Font;

namespace rt {

class TextRasterizer;

// The fonts a web page asks for, set with the runtime's registered faces: a family the runtime
// has is used, any other is set in DefaultFont. A font is named by a handle, 1 and up.
// Main thread only.
class WebFonts {
public:
    enum Decoration : unsigned { UNDERLINE = 1, LINE_THROUGH = 2, OVERLINE = 4 };
    struct Metrics {
        int height = 0;
        int ascent = 0;
        int descent = 0;
        int xHeight = 0;
    };
    struct Colour {
        double red, green, blue, alpha;
    };

    explicit WebFonts(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    // `families` is a CSS font-family list; `pixels` the size; weights from 600 up are bold.
    std::uintptr_t create(const std::string& families, int pixels, int weight, bool italic, unsigned decoration,
                          Metrics& metrics);
    void release(std::uintptr_t font);
    // The metrics of a font made here; zeros for an unknown handle.
    Metrics metrics(std::uintptr_t font);
    // Width in pixels of UTF-8 `text`; 0 for an unknown handle.
    int width(const char* text, std::uintptr_t font);
    // Draws `text` with its top-left corner at (x, y), with the font's decorations.
    void draw(cairo_t* cr, const char* text, std::uintptr_t font, Colour colour, int x, int y);

private:
    struct Font {
        TextFormat format;
        bool italic = false;
        unsigned decoration = 0;
        Metrics metrics;
        // Widths measured already: pages repeat their words.
        std::unordered_map<std::string, int> widths;
    };
    Font* find(std::uintptr_t font);
    TTF_Font* open(const Font& font);
    std::string family(const std::string& families) const;

    TextRasterizer& rasterizer_;
    std::vector<std::unique_ptr<Font>> fonts_;
};

} // namespace rt
