#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}

namespace kavelin {

// The result of a pointer hit test over iMouseEvent's registered objects, fixed when made.
class iMouseEventProperties {
public:
    iMouseEventProperties(bool hit, std::shared_ptr<rt::DisplayObject> currentObject)
        : hit_(hit), currentObject_(std::move(currentObject)) {}

    // Whether a registered object lies under the pointer, and which; null when none does.
    bool hit() const { return hit_; }
    const std::shared_ptr<rt::DisplayObject>& currentObject() const { return currentObject_; }

private:
    bool hit_;
    std::shared_ptr<rt::DisplayObject> currentObject_;
};

} // namespace kavelin
