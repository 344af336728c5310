#pragma once

#include "tween/Options.hpp"
#include "tween/Property.hpp"
#include "tween/TweenHandle.hpp"

#include <initializer_list>
#include <memory>

namespace rt {
class Displayable;
class Scope;
} // namespace rt

namespace tween {

// Animates numeric properties of display objects of either tree to target values over a time
// in seconds, on the running runtime's clock. Every frame, on the native stage's ENTER_FRAME
// (before the GPU framework's frame), each running tween sets its properties from the time
// elapsed since it started: values go as plain numbers from where they were at its start to
// the targets, so a rotation from 0 to 10.6 turns through every value between.
//
// A tween holds its object weakly: releasing the object ends the tween without its callback.
// The tweens belong to the runtime they were started in and end with it.
class Tween {
public:
    Tween() = delete;

    // Throws rt::Error when no runtime is running.
    static TweenHandle to(const std::shared_ptr<rt::Displayable>& target, double seconds,
                          std::initializer_list<Property> properties, Options options = {});
    // Tied to `scope`: killed, its callback unrun, when the scope ends.
    static TweenHandle to(const std::shared_ptr<rt::Displayable>& target, double seconds,
                          std::initializer_list<Property> properties, Options options, rt::Scope& scope);

    // Stops tweens where they are, without their callbacks. Unknown or ended ones are ignored.
    static void kill(TweenHandle handle);
    static void killTweensOf(const rt::Displayable* target);

    // From to() until the tween completes, is killed or its object is released.
    static bool isRunning(TweenHandle handle);
};

} // namespace tween
