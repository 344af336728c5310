#pragma once

#include "runtime/DropShadowFilter.hpp"
#include "runtime/Graphics.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TextFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// One figure of a shape, in the shape's space, with its own paint.
struct ModuleFigure {
    enum class Kind { RECT, ROUND_RECT, CIRCLE, LINE };
    Kind kind = Kind::RECT;
    // RECT and ROUND_RECT: the box; LINE: its first end in x, y and the way to its second in
    // width, height; CIRCLE: the centre in x, y and the radius in width.
    double x = 0, y = 0, width = 0, height = 0;
    double corner = 0;
    std::optional<double> cornerHeight;
    std::optional<std::uint32_t> fill;
    double fillAlpha = 1;
    std::vector<GradientStop> gradient;
    double gradientAngle = 0;
    std::optional<std::uint32_t> stroke;
    double strokeAlpha = 1;
    double thickness = 1;
};

// Part of a text field's text in a format of its own; what it does not set comes from the field.
struct ModuleTextRun {
    int begin = 0;
    int end = 0;
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> colour;
    std::optional<bool> bold;
};

struct ModuleText {
    TextFieldType type = TextFieldType::DYNAMIC;
    bool selectable = false;
    double width = 100, height = 20;
    TextFormat format;
    bool multiline = false;
    bool password = false;
    std::string text;
    std::vector<ModuleTextRun> runs;
};

// Where a node stands in its parent; what is not given keeps the built object's own value.
struct ModulePlacement {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible, touchable;
};

// One checked element of a module's display tree. Depth is capped when the tree is read, so
// walking it is bounded.
struct ModuleNode {
    enum class Kind { SPRITE, SHAPE, TEXT, BITMAP, CLIP, BUTTON, USE };
    // Where a child goes in its parent: among its children, or into a button's state.
    enum class Slot { CHILD, UP, OVER, DOWN, HIT };

    Kind kind = Kind::SPRITE;
    Slot slot = Slot::CHILD;
    std::string name;
    ModulePlacement placement;
    std::optional<DropShadowFilter> shadow;
    // SPRITE: its nodes; CLIP: its frames (each a SPRITE named by its label); BUTTON: its states
    // (each a SPRITE in its slot).
    std::vector<ModuleNode> children;
    std::vector<ModuleFigure> figures;
    std::optional<ModuleText> text;
    // BITMAP: which of the document's pictures.
    int picture = -1;
    bool playing = false;
    // USE: the full name of the class put here.
    std::string className;
    // Where the element starts in the document, for messages.
    std::ptrdiff_t offset = 0;
};

} // namespace rt
