#pragma once

#include "runtime/Matrix.hpp"
#include "runtime/Rectangle.hpp"

#include <cstdint>

namespace gpu {
class DisplayObject;
}

namespace physic {

// A sprite's bounds in its parent, worked out again only when something that shapes them has
// changed since the last read: what the sprite holds (its change stamp covers everything below
// it) or its own placement. A read gives exactly what computing afresh would.
class BodyBounds {
public:
    rt::Rectangle of(const gpu::DisplayObject& sprite);

private:
    bool known_ = false;
    std::uint64_t stamp_ = 0;
    rt::Matrix placement_;
    rt::Rectangle bounds_;
};

} // namespace physic
