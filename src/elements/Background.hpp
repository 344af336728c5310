#pragma once

#include "gpu/Sprite.hpp"
#include "runtime/Rectangle.hpp"

namespace game {

// The far backdrop: four identical tiles side by side, scrolling at half the world's speed
// and jumping back one tile once it has travelled two.
class Background : public gpu::Sprite {
public:
    static constexpr rt::Rectangle region{0, 0, 286, 512};
    static constexpr int bgCount = 4;

    Background();
    void move();
};

} // namespace game
