#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, CENTER, BOTTOM };

// How a piece of text is set: which registered font, its size in points, its colour
// (0xRRGGBB), whether it is bold, where its lines sit in their box, and whether long lines wrap
// at the box's width. In a text of several formats, a line takes its alignment from the first
// character of its paragraph, and the box's wrapping and vertical alignment are the field's own.
struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t colour = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    bool wordWrap = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace rt
