#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a tall stack of wooden boxes.
class WoodBoxBig : public ObstacleControl {
public:
    WoodBoxBig() : ObstacleControl({912, 364.75, 46.95, 135.25}, 1) {}
};

} // namespace game
