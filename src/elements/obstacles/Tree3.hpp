#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a low bush cut at 1.2 times the sheet's scale, so shown smaller than its region.
class Tree3 : public ObstacleControl {
public:
    Tree3() : ObstacleControl({661.75, 345.55, 90.55, 47.55}, 1.2) {}
};

} // namespace game
