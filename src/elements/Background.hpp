#pragma once

#include "gpu/Sprite.hpp"
#include "runtime/Rectangle.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The far backdrop: four identical tiles side by side, scrolling at half the world's speed
// and jumping back one tile once it has travelled two.
class Background : public gpu::Sprite {
public:
    static constexpr const rt::Rectangle& region = SheetRegions::BACKGROUND;
    static constexpr int bgCount = 4;

    Background();
    void move();
};

} // namespace game
