#pragma once

#include "runtime/Event.hpp"

namespace rt {

// A touch on the native display list, sent while the touch input mode is TOUCH_POINT; it
// bubbles from the object under the finger up through its containers. TOUCH_TAP also comes
// from a primary-button click on a device without a touch screen.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    static constexpr std::string_view TOUCH_TAP = "touchTap";

    // The mouse is touch point 0; fingers count from 1.
    TouchEvent(std::string_view type, int touchPointID, double x, double y)
        : Event(type, true), touchPointID(touchPointID), stageX(x), stageY(y) {}
    int touchPointID;
    double stageX;
    double stageY;
};

} // namespace rt
