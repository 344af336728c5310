/*
 * Breaks a text into lines and gives each caret stop an x, in whole pixels. TextLayout::build
 * first measures the stops along each paragraph, then cuts the paragraphs into lines, with both
 * passes taking their fonts at the same scale. The queries after it only read what build stored,
 * turning stops into lines and points into stops, so those that look up lines need a build first.
 */
#include "runtime/TextLayout.hpp"

#include "runtime/TextRasterizer.hpp"
#include "runtime/Utf8.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace rt {

namespace {

constexpr int MEASURED_RUN = 32;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Goes negative when the line is wider than the box: centred, a line of 100 in a box of 60 gives
// -20.
int alignedX(TextAlign align, int boxWidth, int lineWidth) {
    switch (align) {
    case TextAlign::CENTER: return (boxWidth - lineWidth) / 2;
    case TextAlign::RIGHT: return boxWidth - lineWidth;
    case TextAlign::LEFT: break;
    }
    return 0;
}

} // namespace

void TextLayout::build(TextRasterizer& fonts, const Source& source, int boxWidth, bool wordWrap, double scale) {
    const std::u32string_view chars = source.chars;
    const int n = static_cast<int>(chars.size());
    // The clamp serves the empty line after a final '\n', which begins at stop n: it takes the
    // format of that last '\n'.
    const auto formatOf = [&](int i) -> const TextFormat& {
        return n == 0 ? *source.emptyFormat : (*source.formats)[source.formatOf[std::clamp(i, 0, n - 1)]];
    };
    lines_.clear();
    pieces_.clear();
    caretX_.assign(n + 1, 0);
    textWidth_ = textHeight_ = 0;
    hasInk_ = false;

    // Each stop's distance from its paragraph's start. Words are measured whole, so kerning
    // inside a word counts; between words and formats it is left out. A word longer than
    // MEASURED_RUN is measured in runs of that length, so that a text of one long word (a
    // paste) costs its length, not its square.
    std::vector<int> pos(n + 1, 0);
    std::string piece;
    for (int a = 0; a < n;) {
        if (chars[a] == U'\n') {
            pos[a + 1] = 0;
            ++a;
            continue;
        }
        int b = a + 1;
        while (b < n && b - a < MEASURED_RUN && chars[b] != U'\n' && source.formatOf[b] == source.formatOf[a] &&
               !(isSpace(chars[b - 1]) && !isSpace(chars[b])))
            ++b;
        TTF_Font* font = fonts.face(formatOf(a), scale, source.fallBack);
        piece.clear();
        for (int k = a; k < b; ++k) {
            utf8::append(piece, chars[k]);
            int w = 0;
            if (font) TTF_SizeUTF8(font, piece.c_str(), &w, nullptr);
            pos[k + 1] = pos[a] + w;
        }
        if (font) hasInk_ = true;
        a = b;
    }

    const auto addLine = [&](int begin, int end, int width, int y) {
        Line line{begin, end, 0, y, width, 0, 0, 0, static_cast<int>(pieces_.size()), 0};
        int descent = 0;
        // An empty line still goes round once, so it gets the height of a format and the caret has
        // somewhere to stand.
        for (int i = begin; i < std::max(end, begin + 1); ++i) {
            if (i > begin && i < n && source.formatOf[i] == source.formatOf[i - 1]) continue;
            TTF_Font* font = fonts.face(formatOf(i), scale, source.fallBack);
            if (!font) continue;
            line.ascent = std::max(line.ascent, TTF_FontAscent(font));
            descent = std::max(descent, TTF_FontHeight(font) - TTF_FontAscent(font));
            line.advance = std::max(line.advance, TTF_FontLineSkip(font));
        }
        line.height = line.ascent + descent;
        // The next line never starts above this one's bottom, even where a font's line skip is
        // less than its height.
        line.advance = std::max(line.advance, line.height);
        line.x = alignedX(formatOf(begin).align, boxWidth, width);
        // The stop at `end` is written too; after a wrap the next line writes it again as its own
        // first.
        for (int i = begin; i <= end; ++i) caretX_[i] = line.x + pos[i] - pos[begin];
        for (int a = begin; a < end;) {
            int b = a + 1;
            while (b < end && source.formatOf[b] == source.formatOf[a]) ++b;
            pieces_.push_back({a, b, source.formatOf[a]});
            ++line.pieceCount;
            a = b;
        }
        lines_.push_back(line);
        textWidth_ = std::max(textWidth_, width);
        return line.advance;
    };

    int y = 0;
    int paragraph = 0;
    for (;;) {
        int paragraphEnd = paragraph;
        while (paragraphEnd < n && chars[paragraphEnd] != U'\n') ++paragraphEnd;
        int lineStart = paragraph;
        while (wordWrap) {
            // The stop after the last run of spaces seen, where the line may break.
            int lastBreak = -1;
            int breakAt = -1;
            for (int k = lineStart; k < paragraphEnd; ++k) {
                if (isSpace(chars[k])) {
                    if (k + 1 == paragraphEnd || !isSpace(chars[k + 1])) lastBreak = k + 1;
                    continue;
                }
                // With a box of 50 and characters of 10, "aaa bbb" overflows at k = 5 (60 > 50)
                // and breaks at 4, after the space. The first character of a line is taken however
                // wide, or a narrow box would never let the loop move on.
                if (k > lineStart && pos[k + 1] - pos[lineStart] > boxWidth) {
                    breakAt = lastBreak > lineStart ? lastBreak : k;
                    break;
                }
            }
            if (breakAt < 0) break;
            // Spaces at the break stay in the line but not in its width, so they do not shift
            // centred or right-aligned text.
            int visible = breakAt;
            while (visible > lineStart && isSpace(chars[visible - 1])) --visible;
            y += addLine(lineStart, breakAt, pos[visible] - pos[lineStart], y);
            lineStart = breakAt;
        }
        const int lineTop = y;
        y += addLine(lineStart, paragraphEnd, pos[paragraphEnd] - pos[lineStart], y);
        // The last line counts by its height, not its advance: two lines of height 15 and advance
        // 18 make 33.
        textHeight_ = lineTop + lines_.back().height;
        // Tested after the line is added, so an empty text has one line and a final '\n' brings an
        // empty one after it.
        if (paragraphEnd >= n) break;
        paragraph = paragraphEnd + 1;
    }
}

int TextLayout::offsetIn(int boxHeight, VerticalAlign align) const {
    switch (align) {
    case VerticalAlign::CENTER: return (boxHeight - textHeight_) / 2;
    case VerticalAlign::BOTTOM: return boxHeight - textHeight_;
    case VerticalAlign::TOP: break;
    }
    return 0;
}

int TextLayout::lineOf(int index) const {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), index,
                                        [](int i, const Line& line) { return i < line.begin; });
    return std::max(0, static_cast<int>(after - lines_.begin()) - 1);
}

int TextLayout::lineStart(int line) const {
    return lines_[std::clamp(line, 0, static_cast<int>(lines_.size()) - 1)].begin;
}

int TextLayout::lineEnd(int line) const {
    line = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
    const Line& l = lines_[line];
    // A wrapped line's last stop is the next line's first.
    const bool wraps = line + 1 < static_cast<int>(lines_.size()) && lines_[line + 1].begin == l.end;
    return wraps ? std::max(l.begin, l.end - 1) : l.end;
}

int TextLayout::indexOnLine(int line, int x) const {
    const int last = lineEnd(line);
    int best = lineStart(line);
    for (int i = best; i <= last; ++i) {
        // Strictly nearer, so a point halfway between two stops goes to the earlier one.
        if (std::abs(caretX_[i] - x) < std::abs(caretX_[best] - x)) best = i;
    }
    return best;
}

int TextLayout::indexAt(int x, int y) const {
    // A point above the text falls on the first line and one below it on the last.
    int line = 0;
    while (line + 1 < static_cast<int>(lines_.size()) && y >= lines_[line + 1].y) ++line;
    return indexOnLine(line, x);
}

} // namespace rt
