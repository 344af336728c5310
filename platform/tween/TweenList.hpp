#pragma once

#include "runtime/Clock.hpp"
#include "runtime/Scope.hpp"
#include "tween/Animation.hpp"

#include <vector>

namespace rt {
class Runtime;
}

namespace tween {

// The tweens of one runtime, one of its services: advanced together on each of its stage's
// ENTER_FRAME events, and ended, callbacks and all, with it. Tweens may be started and killed
// from anywhere, completion callbacks included; ended ones leave the list at the end of the frame.
// A tween added with a scope is killed when the scope ends (see rt::Scope).
class TweenList {
public:
    explicit TweenList(rt::Runtime& runtime);
    ~TweenList();
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;

    TweenHandle add(Target target, rt::Micros now, double seconds, std::initializer_list<Property> properties,
                    Options options, rt::Scope* scope);
    void kill(TweenHandle handle);
    void killTweensOf(const rt::Displayable* object);
    bool isRunning(TweenHandle handle) const;

private:
    // Tweens started during the step wait for the next one.
    void step(rt::Micros now);
    // Marks the tween over, lets its scope go and hands back its completion callback.
    std::function<void()> end(Animation& animation);

    std::vector<Animation> animations_;
    rt::Scope scope_;
};

} // namespace tween
