#include "runtime/EnterFrameBroadcast.hpp"

#include "runtime/DisplayObject.hpp"

#include <algorithm>

namespace rt {

void EnterFrameBroadcast::add(DisplayObject* object) { objects_.push_back(object); }

void EnterFrameBroadcast::remove(DisplayObject* object) {
    const auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end()) return;
    // While dispatching, indexes must stay put: the slot is emptied and swept afterwards.
    if (dispatching_) {
        *it = nullptr;
    } else {
        objects_.erase(it);
    }
}

int EnterFrameBroadcast::size() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const DisplayObject* o) { return o; }));
}

void EnterFrameBroadcast::dispatch() {
    dispatching_ = true;
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject* object = objects_[i];
        if (!object) continue;
        if (!object->wantsFrames()) {
            object->leaveFrames();
            continue;
        }
        // An owned object may lose its last owner in its own listener: it lives to the end of it.
        const std::shared_ptr<DisplayObject> keep = object->weak_from_this().lock();
        object->enterFrame();
    }
    dispatching_ = false;
    std::erase(objects_, nullptr);
}

} // namespace rt
