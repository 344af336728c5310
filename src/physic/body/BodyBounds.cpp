/*
 * Measures the sprite again only when its change stamp or placement differs from the one stored
 * with the last result.
 */
#include "physic/body/BodyBounds.hpp"

#include "gpu/DisplayObjectContainer.hpp"

namespace physic {

rt::Rectangle BodyBounds::of(const gpu::DisplayObject& sprite) {
    const rt::Matrix placement = sprite.transformationMatrix();
    // known_ forces the first measurement, when the default stamp and placement might happen to
    // match.
    if (!known_ || sprite.changeStamp() != stamp_ || placement != placement_) {
        bounds_ = sprite.getBounds(sprite.parent());
        known_ = true;
        stamp_ = sprite.changeStamp();
        placement_ = placement;
    }
    return bounds_;
}

} // namespace physic
