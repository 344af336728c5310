#pragma once

#include "physic/body/Body.hpp"

namespace physic {

// What rigid bodies land on and strike; the world never moves it.
class StaticBody : public Body {
public:
    explicit StaticBody(SpritePhysic& source) : Body(source, 0, Type::STATIC_BODY, false, false) {}
};

} // namespace physic
