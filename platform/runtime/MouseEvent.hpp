#pragma once

#include "runtime/Event.hpp"

namespace rt {

// A pointer event on the native display list; it bubbles from the object under the pointer
// up through its containers.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";

    MouseEvent(std::string_view type, double x, double y) : Event(type, true), stageX(x), stageY(y) {}
    double stageX;
    double stageY;
};

} // namespace rt
