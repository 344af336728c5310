#pragma once

#include "tween/Track.hpp"

#include <memory>
#include <span>
#include <variant>

namespace gpu {
class DisplayObject;
}
namespace rt {
class DisplayObject;
}

namespace tween {

// The object a tween animates, on either display tree. It is held weakly, so that a tween
// never keeps alive an object its owner has released; the tween ends once it is gone.
class Target {
public:
    explicit Target(const std::shared_ptr<gpu::DisplayObject>& object);
    explicit Target(const std::shared_ptr<rt::DisplayObject>& object);

    bool is(const void* object) const { return object == identity_; }
    bool expired() const;

    // Reads each track's start value; false when the object is gone.
    bool capture(std::span<Track> tracks) const;
    // Sets each track's property `eased` of its way, in order; false when the object is gone.
    bool apply(std::span<const Track> tracks, double eased) const;

private:
    std::variant<std::weak_ptr<gpu::DisplayObject>, std::weak_ptr<rt::DisplayObject>> object_;
    // The address the object was given by, to find its tweens without locking it.
    const void* identity_;
};

} // namespace tween
