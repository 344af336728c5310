#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a tall round tree cut at 1.2 times the sheet's scale, so shown smaller than its region.
class Tree1 : public ObstacleControl {
public:
    Tree1() : ObstacleControl({603.65, 403.6, 87.55, 100.55}, 1.2) {}
};

} // namespace game
