#include "gpu/TouchProcessor.hpp"

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/Stage.hpp"
#include "gpu/TouchEvent.hpp"

#include <algorithm>

namespace gpu {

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
    if (phase == TouchPhase::BEGAN) std::erase_if(down_, [id](const Touch& t) { return t.id == id; });
    DisplayObject* target = stage_.hitTest(point);
    if (!target) return false;
    Touch touch{id, phase, point.x, point.y, point.x, point.y, {}};
    for (DisplayObject* o = target; o; o = o->parent()) touch.path.push_back(o->shared_from_this());
    // A hover is delivered once and not kept.
    if (phase == TouchPhase::BEGAN) down_.push_back(touch);
    dispatch(touch);
    return true;
}

bool TouchProcessor::change(int id, TouchPhase phase, rt::Point point) {
    const auto it = std::find_if(down_.begin(), down_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == down_.end()) return false;
    it->previousGlobalX = it->globalX;
    it->previousGlobalY = it->globalY;
    it->globalX = point.x;
    it->globalY = point.y;
    it->phase = phase;
    const Touch touch = *it;
    if (phase == TouchPhase::ENDED) down_.erase(it);
    dispatch(touch);
    return true;
}

void TouchProcessor::dispatch(const Touch& changed) {
    // The event keeps its own copies: listeners may start or end other touches meanwhile.
    std::vector<Touch> touches{changed};
    for (const Touch& other : down_) {
        if (other.id == changed.id) continue;
        touches.push_back(other);
        touches.back().phase = TouchPhase::STATIONARY;
    }
    TouchEvent event(touches);
    DisplayObject::dispatchAlong(event, touches.front().path);
}

} // namespace gpu
