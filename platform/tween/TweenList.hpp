#pragma once

#include "runtime/Clock.hpp"
#include "runtime/EventDispatcher.hpp"
#include "tween/Animation.hpp"

#include <vector>

namespace rt {
class Runtime;
class Stage;
} // namespace rt

namespace tween {

// The tweens of one runtime, one of its services: advanced together on each of its stage's
// ENTER_FRAME events, and ended, callbacks and all, with it. Tweens may be started and killed
// from anywhere, completion callbacks included; ended ones leave the list at the end of the frame.
class TweenList {
public:
    explicit TweenList(rt::Runtime& runtime);
    ~TweenList();
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;

    TweenHandle add(Target target, rt::Micros now, double seconds, std::initializer_list<Property> properties,
                    Options options);
    void kill(TweenHandle handle);
    void killTweensOf(const rt::Displayable* object);
    bool isRunning(TweenHandle handle) const;

private:
    // Tweens started during the step wait for the next one.
    void step(rt::Micros now);

    rt::Stage& stage_;
    rt::ListenerHandle onFrame_ = 0;
    std::vector<Animation> animations_;
};

} // namespace tween
