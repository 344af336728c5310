#pragma once

#include "elements/SheetWidget.hpp"

namespace game {

// The game-over screen's heading.
class GameOver : public SheetWidget {
public:
    GameOver() : SheetWidget({291, 397, 190, 39}, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
