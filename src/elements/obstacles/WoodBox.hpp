#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a wooden box.
class WoodBox : public ObstacleControl {
public:
    WoodBox() : ObstacleControl({711, 452.75, 46.95, 47.25}, 1) {}
};

} // namespace game
