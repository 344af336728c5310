#pragma once

#include "runtime/Clock.hpp"
#include "runtime/PointerInput.hpp"
#include "runtime/Point.hpp"

#include <memory>
#include <vector>

namespace rt {

class Capabilities;
class DisplayObject;
class Stage;

// How fingers reach the native display list: NONE sends them as mouse events only; TOUCH_POINT
// sends touch events as well.
enum class TouchInputMode { NONE, TOUCH_POINT };

// Delivers the pointers that the native display list has taken. Each report goes to the topmost
// object under the pointer that takes it (see DisplayObject::touchable), or to the stage where
// none does, and then up that object's containers:
//  - every pointer, mouse or finger: MOUSE_DOWN, MOUSE_MOVE (hovering too) and MOUSE_UP, then
//    CLICK and DOUBLE_CLICK;
//  - fingers, while the mode is TOUCH_POINT: TOUCH_BEGIN, TOUCH_MOVE, TOUCH_END and TOUCH_TAP;
//  - the mouse, on a device without a touch screen: TOUCH_TAP with each click, so that controls
//    which react to taps work with a mouse.
// A release sends, in this order: MOUSE_UP, TOUCH_END, CLICK, TOUCH_TAP, DOUBLE_CLICK. The
// object pressed is held weakly; one gone or taken off the stage before the release gets no click.
class NativePointer {
public:
    // A second click on the same object within this time is a double click.
    static constexpr Micros DOUBLE_CLICK_TIME = 500'000;

    NativePointer(Stage& stage, const Clock& clock, const Capabilities& device)
        : stage_(stage), clock_(clock), device_(device) {}

    TouchInputMode inputMode() const { return inputMode_; }
    void setInputMode(TouchInputMode mode) { inputMode_ = mode; }

    // Whether something on the native display list takes the pointer at this stage point.
    bool takes(Point stagePoint) const;
    void deliver(const PointerInput& input);
    // A turn of the wheel over a stage point: MOUSE_WHEEL to the object there, then up.
    void wheel(Point stagePoint, double delta);

private:
    struct Press {
        int id;
        std::weak_ptr<DisplayObject> target;
    };
    struct Click {
        int id = -1;
        std::weak_ptr<DisplayObject> target;
        Micros at = 0;
    };

    std::shared_ptr<DisplayObject> targetAt(Point stagePoint) const;
    bool touchEvents(const PointerInput& input) const;
    void release(const PointerInput& input, const std::shared_ptr<DisplayObject>& over);
    void sendClick(const PointerInput& input, const std::shared_ptr<DisplayObject>& target);

    Stage& stage_;
    const Clock& clock_;
    const Capabilities& device_;
    TouchInputMode inputMode_ = TouchInputMode::NONE;
    std::vector<Press> presses_;
    Click lastClick_;
};

} // namespace rt
