#include "runtime/TextRasterizer.hpp"

#include "runtime/DefaultFont.hpp"
#include "runtime/TextContent.hpp"
#include "runtime/Trace.hpp"
#include "runtime/Utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// How far past the picture's sides letters are still set, for glyphs that reach beyond their
// advance.
constexpr int VIEW_MARGIN = 64;

// The font's size rounds to the nearest pixel.
int fontPixels(double points, double scale) { return std::max(1, static_cast<int>(std::lround(points * scale))); }

// `src` laid over `dst` at (x, y), both straight ARGB: the transparent pixels of `dst` take the
// source's colour unmixed, so no edge darkens; cut to `dst`.
void blendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y) {
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(dst.w, x + src.w), bottom = std::min(dst.h, y + src.h);
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + (row - y) * src.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + row * dst.pitch);
        for (int col = left; col < right; ++col) {
            const Uint32 s = from[col - x];
            const Uint32 sa = s >> 24;
            if (sa == 0) continue;
            const Uint32 d = to[col];
            const Uint32 da = d >> 24;
            if (da == 0 || sa == 255) {
                to[col] = s;
                continue;
            }
            // What still shows of `dst` through the source. Source alpha 100 over 51 leaves 51 *
            // 155 / 255 = 31, so outA is 131, and a channel of 200 over 0 becomes 20000 / 131 =
            // 152. outA is at least sa, which is not 0 here, so the division holds.
            const Uint32 below = da * (255 - sa) / 255;
            const Uint32 outA = sa + below;
            Uint32 out = outA << 24;
            for (int shift : {0, 8, 16}) {
                const Uint32 sc = (s >> shift) & 255, dc = (d >> shift) & 255;
                out |= ((sc * sa + dc * below) / outA) << shift;
            }
            to[col] = out;
        }
    }
}

} // namespace

TextRasterizer::TextRasterizer() : ready_(TTF_Init() == 0) {
    if (!ready_) trace("cannot start the text renderer: ", TTF_GetError());
    // Given *this, since shared() must not be entered again while its static is still being built
    // here.
    DefaultFont::registerWith(*this);
}

TextRasterizer::~TextRasterizer() {
    // The fonts close while the library runs; the library stops once for each start, so it
    // goes on for any other user that started it too.
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TextRasterizer& TextRasterizer::shared() {
    static TextRasterizer rasterizer;
    return rasterizer;
}

int TextRasterizer::boxPixels(double points, double scale) {
    return std::max(1, static_cast<int>(std::ceil(points * scale)));
}

bool TextRasterizer::hasFont(const std::string& name) const {
    const auto found = fonts_.find(name);
    return found != fonts_.end() && (found->second.regular.usable() || found->second.bold.usable());
}

bool TextRasterizer::registerFont(const std::string& name, std::span<const std::byte> bytes, Weight weight) {
    unknownReported_.erase(name);
    Family& family = fonts_[name];
    family.reported = false;
    FontFace& face = weight == BOLD ? family.bold : family.regular;
    if (!ready_) {
        face.refuse("no text renderer");
        return false;
    }
    return face.load(bytes);
}

TextRasterizer::Family* TextRasterizer::family(const std::string& name, bool fallBack) {
    const auto found = fonts_.find(name);
    if (found != fonts_.end()) return &found->second;
    // A format that names no font asks for the default one: nothing to report.
    if (unknownReported_.insert(name).second && !(name.empty() && fallBack)) {
        trace("no font is registered as ", name, fallBack ? "; its text is set in " : "; its text draws nothing",
              fallBack ? DefaultFont::NAME : "");
    }
    if (!fallBack) return nullptr;
    const auto fallback = fonts_.find(DefaultFont::NAME);
    return fallback != fonts_.end() ? &fallback->second : nullptr;
}

TTF_Font* TextRasterizer::face(const TextFormat& format, double scale, bool fallBack) {
    Family* found = family(format.font, fallBack);
    if (!found) return nullptr;
    const bool ownBold = format.bold && found->bold.usable();
    FontFace& chosen = ownBold || !found->regular.usable() ? found->bold : found->regular;
    if (!chosen.usable()) {
        if (!found->reported) {
            trace("cannot load the font ", format.font, ": ", found->regular.error(), "; its text draws nothing");
        }
        found->reported = true;
        return nullptr;
    }
    const int pixelSize = fontPixels(format.size, scale);
    const int style = format.bold && &chosen == &found->regular ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    TTF_Font* font = chosen.at(pixelSize, style);
    if (!font) trace("cannot size the font ", format.font, " to ", pixelSize, " pixels: ", TTF_GetError());
    return font;
}

// The layout must have been built from this `source` at this `scale`: its pieces index the
// source's characters and formats, and its stops were measured at that size.
SurfacePtr TextRasterizer::paint(const TextLayout& layout, const TextLayout::Source& source, const Canvas& canvas,
                                 double scale) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) {
        trace("cannot make a text picture of ", canvas.width, " by ", canvas.height, " pixels: ", SDL_GetError());
        return picture;
    }
    SDL_FillRect(picture.get(), nullptr, canvas.clearColour & 0xFFFFFF);
    const auto& lines = layout.lines();
    const auto& pieces = layout.pieces();
    for (const TextLayout::Line& line : lines) {
        const int from = std::max(line.begin, canvas.selectionBegin);
        const int to = std::min(line.end, canvas.selectionEnd);
        if (from < to) {
            SDL_Rect area{canvas.originX + layout.caretX(from), canvas.originY + line.y,
                          layout.caretX(to) - layout.caretX(from), line.height};
            SDL_FillRect(picture.get(), &area, 0xFF000000 | SELECTION_COLOUR);
        }
    }
    // Only what falls in the picture is set, so a long text costs what shows of it.
    const int viewLeft = -canvas.originX - VIEW_MARGIN, viewRight = canvas.width - canvas.originX + VIEW_MARGIN;
    std::string text;
    for (const TextLayout::Line& line : lines) {
        if (canvas.originY + line.y >= canvas.height || canvas.originY + line.y + line.height <= 0) continue;
        for (int p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p) {
            const TextLayout::Piece& piece = pieces[p];
            int begin = piece.begin, end = piece.end;
            while (begin < end && layout.caretX(begin + 1) < viewLeft) ++begin;
            while (end > begin && layout.caretX(end - 1) > viewRight) --end;
            if (begin == end) continue;
            const TextFormat& format = (*source.formats)[piece.format];
            // Asked for again for each piece, as another piece may have left the same font at
            // another size or style.
            TTF_Font* font = face(format, scale, source.fallBack);
            if (!font) continue;
            text = utf8::encode(source.chars.substr(begin, end - begin));
            const SDL_Color colour{static_cast<Uint8>(format.colour >> 16), static_cast<Uint8>(format.colour >> 8),
                                   static_cast<Uint8>(format.colour), 255};
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
            // blendOver reads 32-bit ARGB pixels. The conversion is made before reset frees the
            // old surface; if it fails, `glyphs` is null and handled below.
            if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
                glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            }
            if (!glyphs) {
                // Nothing but spaces sets no picture; anything else says why.
                if (text.find_first_not_of(" \t") != std::string::npos) {
                    trace("cannot set the text \"", text, "\": ", TTF_GetError());
                }
                continue;
            }
            // Puts each piece on the line's baseline: with a line ascent of 20, a font of ascent
            // 12 starts 8 pixels lower.
            blendOver(*glyphs, *picture, canvas.originX + layout.caretX(begin),
                      canvas.originY + line.y + line.ascent - TTF_FontAscent(font));
        }
    }
    return picture;
}

TextRasterizer::RenderedText TextRasterizer::render(std::string_view text, const TextFormat& format, double width,
                                                    double height, double scale) {
    const int boxWidth = boxPixels(width, scale);
    const int boxHeight = boxPixels(height, scale);
    TextContent content;
    content.set(text, format);
    // This refers into `content` and to `format`, so both must outlive the painting. The final
    // false keeps an unregistered font name from being set in DefaultFont.
    const TextLayout::Source source{content.chars(), content.formatIndices(), &content.formats(), &format, false};
    TextLayout layout;
    layout.build(*this, source, boxWidth, format.wordWrap, scale);
    TextRasterizer::Canvas canvas{boxWidth, boxHeight};
    canvas.originY = layout.offsetIn(boxHeight, format.verticalAlign);
    canvas.clearColour = format.colour;
    RenderedText out{paint(layout, source, canvas, scale), {}};
    // Without a picture, characters or a font the bounds stay empty, but the picture is still
    // handed back if there is one.
    if (!out.picture || text.empty() || !layout.hasInk()) return out;
    int left = boxWidth;
    // All lines share one alignment, so the widest is also the leftmost and textWidth() runs from
    // there: centred in 100, widths 40 and 60 start at 30 and 20, and `left` is 20.
    for (const TextLayout::Line& line : layout.lines()) left = std::min(left, line.x);
    out.textBounds = {left / scale, canvas.originY / scale, layout.textWidth() / scale, layout.textHeight() / scale};
    return out;
}

} // namespace rt
