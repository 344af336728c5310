#pragma once

#include "elements/obstacles/ObstacleControl.hpp"

namespace game {

// Obstacle: a tall pipe.
class PipeBottom : public ObstacleControl {
public:
    PipeBottom() : ObstacleControl({659.9, 0, 52.1, 241.6}, 1) {}
};

} // namespace game
