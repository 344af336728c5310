#include "runtime/NativePointer.hpp"

#include "runtime/Capabilities.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TouchEvent.hpp"

#include <algorithm>

namespace rt {

namespace {

// The innermost object that is, or holds, both `a` and `b`; null when they share no tree.
DisplayObject* commonHolder(DisplayObject* a, const DisplayObject* b) {
    for (; a; a = a->parent()) {
        for (const DisplayObject* o = b; o; o = o->parent()) {
            if (o == a) return a;
        }
    }
    return nullptr;
}

} // namespace

bool NativePointer::takes(Point stagePoint) const { return stage_.hitObject(stagePoint) != nullptr; }

std::shared_ptr<DisplayObject> NativePointer::targetAt(Point stagePoint) const {
    DisplayObject* hit = stage_.hitObject(stagePoint);
    return hit ? hit->shared_from_this() : stage_.shared_from_this();
}

bool NativePointer::touchEvents(const PointerInput& input) const {
    return input.id != 0 && inputMode_ == TouchInputMode::TOUCH_POINT;
}

void NativePointer::wheel(Point stagePoint, double delta) {
    const std::shared_ptr<DisplayObject> target = targetAt(stagePoint);
    MouseEvent turned(MouseEvent::MOUSE_WHEEL, stagePoint.x, stagePoint.y);
    turned.delta = delta;
    target->dispatchBubbling(turned);
}

void NativePointer::deliver(const PointerInput& input) {
    // Held for the whole report: listeners may take it off the list or drop it.
    const std::shared_ptr<DisplayObject> target = targetAt({input.x, input.y});
    switch (input.phase) {
    case PointerPhase::DOWN: {
        std::erase_if(presses_, [&input](const Press& p) { return p.id == input.id; });
        presses_.push_back({input.id, target});
        MouseEvent down(MouseEvent::MOUSE_DOWN, input.x, input.y, input.shiftKey);
        target->dispatchBubbling(down);
        if (touchEvents(input)) {
            TouchEvent begin(TouchEvent::TOUCH_BEGIN, input.id, input.x, input.y);
            target->dispatchBubbling(begin);
        }
        break;
    }
    case PointerPhase::MOVE:
    case PointerPhase::HOVER: {
        MouseEvent move(MouseEvent::MOUSE_MOVE, input.x, input.y, input.shiftKey);
        target->dispatchBubbling(move);
        if (input.phase == PointerPhase::MOVE && touchEvents(input)) {
            TouchEvent touchMove(TouchEvent::TOUCH_MOVE, input.id, input.x, input.y);
            target->dispatchBubbling(touchMove);
        }
        break;
    }
    case PointerPhase::UP:
        release(input, target);
        break;
    }
}

void NativePointer::release(const PointerInput& input, const std::shared_ptr<DisplayObject>& over) {
    std::weak_ptr<DisplayObject> pressed;
    if (const auto it = std::find_if(presses_.begin(), presses_.end(), [&input](const Press& p) { return p.id == input.id; });
        it != presses_.end()) {
        pressed = it->target;
        presses_.erase(it);
    }
    MouseEvent up(MouseEvent::MOUSE_UP, input.x, input.y, input.shiftKey);
    over->dispatchBubbling(up);
    if (touchEvents(input)) {
        TouchEvent end(TouchEvent::TOUCH_END, input.id, input.x, input.y);
        over->dispatchBubbling(end);
    }
    const std::shared_ptr<DisplayObject> pressedObject = pressed.lock();
    if (!pressedObject) return;
    DisplayObject* holder = commonHolder(over.get(), pressedObject.get());
    if (!holder || !holder->stage()) return;
    sendClick(input, holder->shared_from_this());
}

void NativePointer::sendClick(const PointerInput& input, const std::shared_ptr<DisplayObject>& target) {
    MouseEvent click(MouseEvent::CLICK, input.x, input.y, input.shiftKey);
    target->dispatchBubbling(click);
    if (touchEvents(input) || (input.id == 0 && !device_.supportsTouchEvents())) {
        TouchEvent tap(TouchEvent::TOUCH_TAP, input.id, input.x, input.y);
        target->dispatchBubbling(tap);
    }
    const Micros now = clock_.now();
    const bool second = lastClick_.id == input.id && lastClick_.target.lock() == target &&
                        now - lastClick_.at <= DOUBLE_CLICK_TIME;
    if (second) {
        // A third click starts a new pair.
        lastClick_ = Click{};
        MouseEvent doubleClick(MouseEvent::DOUBLE_CLICK, input.x, input.y, input.shiftKey);
        target->dispatchBubbling(doubleClick);
    } else {
        lastClick_ = Click{input.id, target, now};
    }
}

} // namespace rt
