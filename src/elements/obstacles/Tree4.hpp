#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a long hedge cut at 1.2 times the sheet's scale, so shown smaller than its region.
class Tree4 : public ObstacleControl {
public:
    Tree4() : ObstacleControl({663.7, 279.55, 138.6, 51.55}, 1.2) {}
};

} // namespace game
