#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The game-over screen's heading.
class GameOver : public SheetWidget {
public:
    GameOver() : SheetWidget(SheetRegions::GAME_OVER, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
