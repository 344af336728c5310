/*
 * Gives page layout its fonts by handle: create chooses and measures a face, width measures text,
 * and draw paints text with its decoration. Fonts sit in fonts_, where a handle is the slot's
 * index plus one, so 0 names no font. Faces are not kept here but asked of the rasterizer through
 * open at each use. Measured widths are kept per font, and draw uses them for the length of its
 * lines.
 */
#include "runtime/WebFonts.hpp"

#include "runtime/DefaultFont.hpp"
#include "runtime/TextRasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace rt {

namespace {

constexpr int BOLD_WEIGHT = 600;
// Words measured once per font, until a page of endless distinct words would hold them all.
constexpr std::size_t MAX_KEPT_WIDTHS = 1 << 16;

std::string trimmed(std::string name) {
    // Taking unsigned char matters, as isspace is undefined for negative values. Quotes go too,
    // since CSS may quote family names.
    const auto blank = [](unsigned char c) { return std::isspace(c) || c == '"' || c == '\''; };
    while (!name.empty() && blank(static_cast<unsigned char>(name.back()))) name.pop_back();
    std::size_t first = 0;
    while (first < name.size() && blank(static_cast<unsigned char>(name[first]))) ++first;
    return name.substr(first);
}

} // namespace

// Goes through the comma-separated list in order and takes the first name the rasterizer has, or
// the default font when it has none of them.
std::string WebFonts::family(const std::string& families) const {
    std::istringstream list(families);
    std::string name;
    while (std::getline(list, name, ',')) {
        name = trimmed(name);
        if (!name.empty() && rasterizer_.hasFont(name)) return name;
    }
    return DefaultFont::NAME;
}

std::uintptr_t WebFonts::create(const std::string& families, int pixels, int weight, bool italic, unsigned decoration,
                                Metrics& metrics) {
    auto font = std::make_unique<Font>();
    font->format.font = family(families);
    font->format.size = std::clamp(pixels, 1, 512);
    // Weights have only two outcomes: 500 draws plain, 600 draws bold.
    font->format.bold = weight >= BOLD_WEIGHT;
    font->italic = italic;
    font->decoration = decoration;
    if (TTF_Font* face = open(*font)) {
        font->metrics.ascent = TTF_FontAscent(face);
        // SDL_ttf gives the descent as a negative offset from the baseline; -4 is kept as 4.
        font->metrics.descent = -TTF_FontDescent(face);
        font->metrics.height = TTF_FontHeight(face);
        int minX, maxX, minY, maxY, advance;
        // The top of 'x' above the baseline is the x-height. Half the ascent stands in when the
        // glyph cannot be measured.
        font->metrics.xHeight = TTF_GlyphMetrics32(face, 'x', &minX, &maxX, &minY, &maxY, &advance) == 0
                                    ? maxY
                                    : font->metrics.ascent / 2;
    }
    metrics = font->metrics;
    // Handles reuse released slots, so a page that makes and drops fonts keeps a short list.
    const auto slot = std::find(fonts_.begin(), fonts_.end(), nullptr);
    if (slot != fonts_.end()) {
        *slot = std::move(font);
        // The slot's index plus one, the same number that size() gives after a push below.
        return static_cast<std::uintptr_t>(slot - fonts_.begin()) + 1;
    }
    fonts_.push_back(std::move(font));
    return fonts_.size();
}

void WebFonts::release(std::uintptr_t font) {
    // The slot stays, so other handles keep their meaning. The released number may later be given
    // to another font, so it must not be used again.
    if (font >= 1 && font <= fonts_.size()) fonts_[font - 1].reset();
}

WebFonts::Font* WebFonts::find(std::uintptr_t font) {
    return font >= 1 && font <= fonts_.size() ? fonts_[font - 1].get() : nullptr;
}

TTF_Font* WebFonts::open(const Font& font) {
    TTF_Font* face = rasterizer_.face(font.format, 1, true);
    if (!face) return nullptr;
    // The rasterizer sets the weight; the slant is this font's own.
    if (font.italic) TTF_SetFontStyle(face, TTF_GetFontStyle(face) | TTF_STYLE_ITALIC);
    return face;
}

WebFonts::Metrics WebFonts::metrics(std::uintptr_t handle) {
    const Font* font = find(handle);
    return font ? font->metrics : Metrics{};
}

int WebFonts::width(const char* text, std::uintptr_t handle) {
    Font* font = find(handle);
    if (!font || !text || !*text) return 0;
    const auto known = font->widths.find(text);
    if (known != font->widths.end()) return known->second;
    TTF_Font* face = open(*font);
    int w = 0, h = 0;
    if (!face || TTF_SizeUTF8(face, text, &w, &h) != 0) w = 0;
    // Once the store is full, new texts are measured on each call. A failed measurement is kept as
    // 0 like any other.
    if (font->widths.size() < MAX_KEPT_WIDTHS) font->widths.emplace(text, w);
    return w;
}

void WebFonts::draw(cairo_t* cr, const char* text, std::uintptr_t handle, Colour colour, int x, int y) {
    Font* font = find(handle);
    if (!font || !text) return;
    // This source colours both the lines and the glyphs below.
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
    const int textWidth = width(text, handle);
    const Metrics& m = font->metrics;
    // One pixel at least, and thicker with the font: a height of 28 gives 2.
    const double line = std::max(1.0, m.height / 14.0);
    const auto rule = [&](double at) {
        cairo_rectangle(cr, x, at, textWidth, line);
        cairo_fill(cr);
    };
    // y is the top of the text, so the baseline lies at y + ascent. The underline starts one
    // line's thickness under it, and the strike sits half an x-height above it.
    if (font->decoration & UNDERLINE) rule(y + m.ascent + line);
    if (font->decoration & LINE_THROUGH) rule(y + m.ascent - m.xHeight / 2.0);
    if (font->decoration & OVERLINE) rule(y);

    TTF_Font* face = open(*font);
    // Text of blanks alone ends here, after its decoration has been drawn, so underlined spaces
    // still show their line.
    if (!face || text[std::strspn(text, " \t\n")] == '\0') return;
    // The white is never seen, as only the alpha of the result is used.
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 255}));
    if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!glyphs) return;
    // The glyphs' coverage, as a mask the colour is painted through.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, glyphs->w, glyphs->h);
    if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
        // Cairo needs a flush before its pixels are written directly and mark_dirty afterwards, or
        // it may work from stale contents.
        cairo_surface_flush(mask);
        unsigned char* to = cairo_image_surface_get_data(mask);
        const int stride = cairo_image_surface_get_stride(mask);
        for (int row = 0; row < glyphs->h; ++row) {
            // Rows are stepped by pitch in bytes, as they may be padded; in ARGB8888 the top eight
            // bits of a pixel are its alpha.
            const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + row * glyphs->pitch);
            for (int col = 0; col < glyphs->w; ++col) to[row * stride + col] = static_cast<unsigned char>(from[col] >> 24);
        }
        cairo_surface_mark_dirty(mask);
        cairo_mask_surface(cr, mask, x, y);
    }
    // Cairo returns an error surface rather than null, so this runs whether or not the mask could
    // be made.
    cairo_surface_destroy(mask);
}

} // namespace rt
