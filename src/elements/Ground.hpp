#pragma once

#include "physic/display/SpritePhysic.hpp"
#include "runtime/Rectangle.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The ground strip, and the floor of the physics world: four tiles side by side whose top
// edge (y 400) is the ground line. It scrolls at the world's speed and jumps back one tile
// once it has travelled two.
class Ground : public physic::SpritePhysic {
public:
    static constexpr const rt::Rectangle& region = SheetRegions::GROUND;
    static constexpr int groundCount = 4;
    // The ground line: the strip's top edge.
    static constexpr double LINE_Y = 400;

    Ground();
    void move();
};

} // namespace game
