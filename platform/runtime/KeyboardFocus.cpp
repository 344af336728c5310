/*
 * Keeps a weak reference to the focused object, checks on each use that it is still on this stage,
 * and dispatches events from it or, failing that, from the stage.
 */
#include "runtime/KeyboardFocus.hpp"

#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

namespace rt {

DisplayObject* KeyboardFocus::current() const {
    DisplayObject* focus = focus_.lock().get();
    if (focus && focus->stage() == &stage_) return focus;
    // Gone from the stage: it does not get the focus back by coming back.
    focus_.reset();
    return nullptr;
}

// focus_ changes before either notice goes out, so both objects already see the new state. The
// strong reference `before` keeps the old one alive through its notice.
void KeyboardFocus::set(DisplayObject* object) {
    if (object && object->stage() != &stage_) object = nullptr;
    const std::shared_ptr<DisplayObject> before = focus_.lock();
    if (before.get() == object) return;
    focus_ = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (before) before->keyboardFocusChanged();
    if (object) object->keyboardFocusChanged();
}

void KeyboardFocus::pointerPressed(DisplayObject* pressed) {
    for (DisplayObject* o = pressed; o; o = o->parent()) {
        const auto* field = dynamic_cast<const TextField*>(o);
        if (field && field->takesFocus()) {
            set(o);
            return;
        }
    }
    set(nullptr);
}

void KeyboardFocus::deliver(Event& event) {
    DisplayObject* focus = current();
    (focus ? focus : &stage_)->dispatchBubbling(event);
}

} // namespace rt
