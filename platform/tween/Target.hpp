#pragma once

#include "tween/Track.hpp"

#include <memory>
#include <span>

namespace rt {
class Displayable;
}

namespace tween {

// The object a tween animates, on either display tree. It is held weakly, so that a tween
// never keeps alive an object its owner has released; the tween ends once it is gone.
class Target {
public:
    explicit Target(const std::shared_ptr<rt::Displayable>& object) : object_(object), identity_(object.get()) {}

    bool is(const rt::Displayable* object) const { return object == identity_; }
    bool expired() const { return object_.expired(); }

    // Reads each track's start value; false when the object is gone.
    bool capture(std::span<Track> tracks) const;
    // Sets each track's property `eased` of its way, in order; false when the object is gone.
    bool apply(std::span<const Track> tracks, double eased) const;

private:
    std::weak_ptr<rt::Displayable> object_;
    // The object's address, to find its tweens without locking it.
    const rt::Displayable* identity_;
};

} // namespace tween
