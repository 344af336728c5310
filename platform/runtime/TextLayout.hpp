#pragma once

#include "runtime/TextFormat.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

class TextRasterizer;

// Where the characters of a text go: its lines, each cut into pieces of one format, and the
// position of every caret stop, in whole pixels at one scale. Lines break at '\n' and, with
// wrapping, at the last space that keeps the line inside the box (inside a word when one word
// alone is wider). A line takes its alignment from the first character of its paragraph.
class TextLayout {
public:
    struct Piece {
        int begin;
        int end;
        std::uint32_t format;
    };
    struct Line {
        int begin;
        // Past the line's last character; a '\n' ending the line is not in it.
        int end;
        int x;
        int y;
        int width;
        int height;
        int ascent;
        // Where the next line starts, below this one's top.
        int advance;
        int firstPiece;
        int pieceCount;
    };
    struct Source {
        std::u32string_view chars;
        std::span<const std::uint32_t> formatOf;
        const std::vector<TextFormat>* formats;
        // The format of an empty text, which still has a line for its caret.
        const TextFormat* emptyFormat;
        // Whether a font name never registered is set in DefaultFont (or draws nothing).
        bool fallBack = true;
    };

    void build(TextRasterizer& fonts, const Source& source, int boxWidth, bool wordWrap, double scale);

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    int textWidth() const { return textWidth_; }
    int textHeight() const { return textHeight_; }
    bool hasInk() const { return hasInk_; }
    // Where the text's top goes in a box `boxHeight` pixels high.
    int offsetIn(int boxHeight, VerticalAlign align) const;

    // The line holding caret stop `index` (0 to the text's length): a stop where a line wraps
    // belongs to the line it begins.
    int lineOf(int index) const;
    int caretX(int index) const { return caretX_[index]; }
    // The caret stop nearest to a point of the text's space.
    int indexAt(int x, int y) const;
    // The caret stop on line `line` nearest to `x`.
    int indexOnLine(int line, int x) const;
    // The first and the last caret stop of line `line`.
    int lineStart(int line) const;
    int lineEnd(int line) const;

private:
    std::vector<Line> lines_;
    std::vector<Piece> pieces_;
    std::vector<int> caretX_;
    int textWidth_ = 0;
    int textHeight_ = 0;
    bool hasInk_ = false;
};

} // namespace rt
