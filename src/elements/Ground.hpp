#pragma once

#include "physic/display/SpritePhysic.hpp"
#include "runtime/Rectangle.hpp"

namespace game {

// The ground strip, and the floor of the physics world: four tiles side by side whose top
// edge (y 400) is the ground line. It scrolls at the world's speed and jumps back one tile
// once it has travelled two.
class Ground : public physic::SpritePhysic {
public:
    static constexpr rt::Rectangle region{292.9, 0, 305, 112};
    static constexpr int groundCount = 4;

    Ground();
    void move();
};

} // namespace game
