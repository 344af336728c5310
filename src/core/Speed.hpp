#pragma once

namespace game {

// The scroll speed of the world, points per frame; the play loop sets and raises it.
class Speed {
public:
    Speed() = delete;
    static double SPEED;
};

} // namespace game
