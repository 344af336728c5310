/*
 * Hit-tests a press or hover and builds its path from the target up through the parents; a move or
 * release finds the held touch by id and reuses its path. Either way a copy of the changed touch
 * goes first into a scratch list, the other held touches follow, and the event travels along the
 * first one's path. Listeners may report touches meanwhile, so the lists work as a stack whose
 * depth is dispatching_.
 */
#include "gpu/TouchProcessor.hpp"

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/Stage.hpp"
#include "gpu/TouchEvent.hpp"

namespace gpu {

namespace {
// An event under way, counted while it is delivered; its list is emptied however it ends.
struct Delivery {
    std::size_t& dispatching;
    TouchList& event;
    ~Delivery() {
        --dispatching;
        event.clear();
    }
};
} // namespace

TouchProcessor::TouchProcessor(Stage& stage) : stage_(stage) {}

bool TouchProcessor::process(int id, rt::PointerPhase phase, rt::Point point) {
    switch (phase) {
    case rt::PointerPhase::DOWN:
        return begin(id, TouchPhase::BEGAN, point);
    case rt::PointerPhase::HOVER:
        return begin(id, TouchPhase::HOVER, point);
    case rt::PointerPhase::MOVE:
        return change(id, TouchPhase::MOVED, point);
    case rt::PointerPhase::UP:
        return change(id, TouchPhase::ENDED, point);
    }
    return false;
}

bool TouchProcessor::begin(int id, TouchPhase phase, rt::Point point) {
    // A press whose release never came is forgotten.
    if (phase == TouchPhase::BEGAN) down_.remove(id);
    DisplayObject* target = stage_.hitTest(point);
    if (!target) return false;
    TouchList& event = eventTouches();
    Touch& touch = event.add();
    touch.id = id;
    touch.phase = phase;
    touch.globalX = touch.previousGlobalX = point.x;
    touch.globalY = touch.previousGlobalY = point.y;
    for (DisplayObject* o = target; o; o = o->parent()) touch.path.push_back(o->shared_from_this());
    // A hover is delivered once and not kept.
    if (phase == TouchPhase::BEGAN) down_.add(touch);
    dispatch(event);
    return true;
}

bool TouchProcessor::change(int id, TouchPhase phase, rt::Point point) {
    Touch* touch = down_.find(id);
    // A press that hit nothing was never kept, so its moves and release end here.
    if (!touch) return false;
    touch->previousGlobalX = touch->globalX;
    touch->previousGlobalY = touch->globalY;
    touch->globalX = point.x;
    touch->globalY = point.y;
    touch->phase = phase;
    TouchList& event = eventTouches();
    event.add(*touch);
    // The event already has its copy, so the touch can go before listeners run; `touch` must not
    // be used after this.
    if (phase == TouchPhase::ENDED) down_.remove(id);
    dispatch(event);
    return true;
}

TouchList& TouchProcessor::eventTouches() {
    // During one delivery dispatching_ is 1, so a nested report uses the second list. A deque
    // leaves references to the outer lists valid when it grows.
    if (events_.size() == dispatching_) events_.emplace_back();
    return events_[dispatching_];
}

void TouchProcessor::dispatch(TouchList& event) {
    const int changed = event.touches().front().id;
    for (const Touch& other : down_.touches()) {
        if (other.id != changed) event.add(other).phase = TouchPhase::STATIONARY;
    }
    ++dispatching_;
    const Delivery delivery{dispatching_, event};
    // The span is taken only after the last add(), which may move the list's storage.
    TouchEvent touchEvent(event.touches());
    DisplayObject::dispatchAlong(touchEvent, event.touches().front().path);
}

} // namespace gpu
