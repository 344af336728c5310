#pragma once

#include "runtime/Event.hpp"

namespace rt {

// A pointer event on the native display list; it bubbles from the object under the pointer
// up through its containers. Fingers send these too, whatever the touch input mode.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    // A press and its release: sent to the innermost object that holds both the object pressed
    // and the one released over. DOUBLE_CLICK follows a second click on the same object soon
    // after the first.
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
    // A turn of the wheel over the object; `delta` in steps, positive away from the user.
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string_view type, double x, double y, bool shift = false)
        : Event(type, true), stageX(x), stageY(y), shiftKey(shift) {}
    double stageX;
    double stageY;
    // Whether Shift was held.
    bool shiftKey;
    double delta = 0;
};

} // namespace rt
