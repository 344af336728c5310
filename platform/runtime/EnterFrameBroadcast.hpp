#pragma once

#include <vector>

namespace rt {

class DisplayObject;

// The native display objects that hear ENTER_FRAME each frame, on the display list or off it:
// every object with an ENTER_FRAME listener (and frame-driven ones like a playing MovieClip).
// An object joins when it first wants frames and leaves when it stops wanting them or goes
// away. Objects that join during a frame are first called at the next one; one that leaves
// during a frame is not called after it left.
class EnterFrameBroadcast {
public:
    EnterFrameBroadcast() = default;
    EnterFrameBroadcast(const EnterFrameBroadcast&) = delete;
    EnterFrameBroadcast& operator=(const EnterFrameBroadcast&) = delete;

    void add(DisplayObject* object);
    void remove(DisplayObject* object);
    void dispatch();
    int size() const;

private:
    std::vector<DisplayObject*> objects_;
    bool dispatching_ = false;
};

} // namespace rt
