/*
 * Moves one tween along its tracks as time passes. Until the start time advance() only checks that
 * the object still exists; from then on it captures the start values if that has not happened yet,
 * eases the elapsed share of the duration and writes the result through the target. A false answer
 * from the target, on capture or on writing, becomes TARGET_GONE.
 */
#include "tween/Animation.hpp"

#include <algorithm>
#include <utility>

namespace tween {

Animation::Animation(TweenHandle handle, Target target, rt::Micros start, rt::Micros duration,
                     std::initializer_list<Property> properties, Options options, rt::Scope* scope)
    : handle_(handle),
      target_(std::move(target)),
      start_(start),
      duration_(std::max<rt::Micros>(0, duration)),
      easing_(options.easing ? options.easing : Options{}.easing),
      onComplete_(std::move(options.onComplete)),
      scope_(scope) {
    for (const Property& property : properties) {
        // Searches just the tracks filled so far, which keeps names unique and the array within
        // PROPERTY_NAME_COUNT: X 10, Y 5, X 20 leaves two tracks, X to 20 and Y to 5.
        const auto named = std::find_if(tracks_.begin(), tracks_.begin() + trackCount_,
                                        [&](const Track& t) { return t.name == property.name; });
        if (named != tracks_.begin() + trackCount_) {
            named->to = property.value;
        } else {
            tracks_[trackCount_++] = Track{property.name, 0, property.value};
        }
    }
}

bool Animation::capture() { return captured_ = target_.capture(tracks()); }

Animation::Outcome Animation::advance(rt::Micros now) {
    if (now < start_) return target_.expired() ? Outcome::TARGET_GONE : Outcome::RUNNING;
    if (!captured_ && !capture()) return Outcome::TARGET_GONE;
    const rt::Micros elapsed = now - start_;
    // With a duration of 0 this is true at once, so the division below is not reached.
    const bool complete = elapsed >= duration_;
    const double eased = complete ? 1.0 : easing_(static_cast<double>(elapsed) / static_cast<double>(duration_));
    if (!target_.apply(tracks(), eased)) return Outcome::TARGET_GONE;
    return complete ? Outcome::COMPLETED : Outcome::RUNNING;
}

std::function<void()> Animation::end() {
    over_ = true;
    scope_ = nullptr;
    return std::exchange(onComplete_, nullptr);
}

} // namespace tween
