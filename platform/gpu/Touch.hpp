#pragma once

#include "gpu/DisplayObject.hpp"
#include "runtime/Point.hpp"

#include <memory>
#include <vector>

namespace gpu {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, HOVER };

// One finger (or the mouse) on the GPU stage. Its path, fixed when it begins, is the object it
// began on followed by each of that object's containers up to the stage: every event of the
// touch travels along it, even after an object on it has left the tree.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::HOVER;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    // The target first, the stage last.
    std::vector<std::shared_ptr<DisplayObject>> path;

    DisplayObject* target() const { return path.empty() ? nullptr : path.front().get(); }
    // Where the touch is, in `space`'s coordinates.
    rt::Point getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }
    // Whether `object` is on the touch's path.
    bool isTouching(const DisplayObject* object) const {
        for (const auto& o : path) {
            if (o.get() == object) return true;
        }
        return false;
    }
};

} // namespace gpu
