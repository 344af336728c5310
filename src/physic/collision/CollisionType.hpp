#pragma once

#include <string_view>

namespace physic {

// Names of collision methods. Only the bounds method is implemented: it compares bounding
// rectangles in the bodies' common parent. The others are names kept for later methods.
class CollisionType {
public:
    CollisionType() = delete;

    static constexpr std::string_view BITMAP_COLLISION = "collisionType_bitimapCollision";
    static constexpr std::string_view POINT_COLLISION = "collisionType_pointCollision";
    static constexpr std::string_view CALCULATION_COLLISION = "collisionType_calculationCollision";
    static constexpr std::string_view BOUNDS_COLLISION = "collisionType_boundsCollision";
};

} // namespace physic
