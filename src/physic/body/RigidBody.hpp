#pragma once

#include "physic/body/Body.hpp"

namespace physic {

// A body that falls under the world's gravity, rebounds, rests on static bodies and can be
// pushed. The density only matters for rebounds; `enableSyncRotate` turns the sprite by its
// horizontal force each step; `desableReaction` is kept for callers.
class RigidBody : public Body {
public:
    explicit RigidBody(SpritePhysic& source, double density = 0, bool enableSyncRotate = false,
                       bool desableReaction = false)
        : Body(source, density, Type::RIGID_BODY, enableSyncRotate, desableReaction) {}
};

} // namespace physic
