#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, CENTER, BOTTOM };

// How a piece of text is set: which registered font, its size in points, its colour
// (0xRRGGBB), where its lines sit in their box, and whether long lines wrap at the box's width.
struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t colour = 0x000000;
    TextAlign align = TextAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    bool wordWrap = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace rt
