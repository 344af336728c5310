#pragma once

#include "runtime/Clock.hpp"
#include "runtime/Scope.hpp"
#include "tween/Options.hpp"
#include "tween/Property.hpp"
#include "tween/Target.hpp"
#include "tween/Track.hpp"
#include "tween/TweenHandle.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>

namespace tween {

// One tween: its object, where each property starts and ends, its timing on the runtime's
// clock, its easing and its completion. Everything it needs is held inline, so advancing it
// never allocates.
class Animation {
public:
    enum class Outcome { RUNNING, COMPLETED, TARGET_GONE };

    // A property named twice keeps its first place and its last value.
    Animation(TweenHandle handle, Target target, rt::Micros start, rt::Micros duration,
              std::initializer_list<Property> properties, Options options, rt::Scope* scope);

    TweenHandle handle() const { return handle_; }
    // The scope the tween is tied to, until it is over.
    rt::Scope* scope() const { return scope_; }
    const Target& target() const { return target_; }
    bool over() const { return over_; }

    // Reads the start values; false when the object is gone.
    bool capture();
    // Sets the properties for the time `now`: nothing before the tween starts, and the targets
    // exactly once it has run its time.
    Outcome advance(rt::Micros now);
    // Marks the tween over and hands back its completion callback, so the caller can run or
    // release it while nothing refers into the list that holds this tween.
    std::function<void()> end();

private:
    std::span<Track> tracks() { return {tracks_.data(), trackCount_}; }

    TweenHandle handle_;
    Target target_;
    std::array<Track, PROPERTY_NAME_COUNT> tracks_{};
    std::size_t trackCount_ = 0;
    rt::Micros start_;
    rt::Micros duration_;
    Easing easing_;
    std::function<void()> onComplete_;
    rt::Scope* scope_;
    bool captured_ = false;
    bool over_ = false;
};

} // namespace tween
