#pragma once

namespace rt {

enum class PointerPhase { DOWN, MOVE, UP, HOVER };

// One pointer report from the window, or injected by a test: mouse and touch screen alike.
// Coordinates are stage pixels. The mouse is pointer 0; fingers count from 1.
struct PointerInput {
    int id = 0;
    PointerPhase phase = PointerPhase::DOWN;
    double x = 0;
    double y = 0;
    // Whether Shift was held.
    bool shiftKey = false;
};

} // namespace rt
