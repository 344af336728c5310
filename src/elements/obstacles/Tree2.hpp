#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a tall fruit tree cut at 1.2 times the sheet's scale, so shown smaller than its region.
class Tree2 : public ObstacleControl {
public:
    Tree2() : ObstacleControl({772.75, 404.6, 87.55, 103.55}, 1.2) {}
};

} // namespace game
