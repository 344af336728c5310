#pragma once

#include "runtime/Clock.hpp"
#include "tween/Animation.hpp"

#include <vector>

namespace tween {

// The tweens of one runtime, advanced together once a frame. Tweens may be started and
// killed from anywhere, completion callbacks included; ended ones leave the list at the end
// of the frame.
class TweenList {
public:
    TweenList();

    TweenHandle add(Target target, rt::Micros now, double seconds, std::initializer_list<Property> properties,
                    Options options);
    void kill(TweenHandle handle);
    void killTweensOf(const rt::Displayable* object);
    bool isRunning(TweenHandle handle) const;

    // Tweens started during the step wait for the next one.
    void step(rt::Micros now);

private:
    std::vector<Animation> animations_;
};

} // namespace tween
