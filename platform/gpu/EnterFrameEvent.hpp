#pragma once

#include "runtime/Event.hpp"

namespace gpu {

// Sent each frame to every object on the GPU stage that listens for it.
class EnterFrameEvent : public rt::Event {
public:
    explicit EnterFrameEvent(double seconds) : rt::Event(rt::Event::ENTER_FRAME), passedTime(seconds) {}
    double passedTime;
};

} // namespace gpu
