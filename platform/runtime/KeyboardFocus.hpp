#pragma once

#include <memory>

namespace rt {

class DisplayObject;
class Event;
class Stage;

// Which object of the native display list has the keyboard: key and text events go to it and
// then up its containers, or to the stage when nothing has it. An object loses the focus when
// it leaves the stage or dies. A press on the native list gives the focus to the first object
// from the one pressed up its containers that takes it (a text field that can be typed into
// or selected), and takes it from whatever had it otherwise.
class KeyboardFocus {
public:
    explicit KeyboardFocus(Stage& stage) : stage_(stage) {}

    // Null when nothing on the stage has the focus.
    DisplayObject* current() const;
    // Null clears it; an object off the stage cannot take it.
    void set(DisplayObject* object);
    // A press on `pressed`, or on nothing of the native list (null).
    void pointerPressed(DisplayObject* pressed);
    void deliver(Event& event);

private:
    Stage& stage_;
    mutable std::weak_ptr<DisplayObject> focus_;
};

} // namespace rt
