#pragma once

#include "elements/SheetWidget.hpp"

namespace game {

// The control that starts a round; the game-over screen's restart control is a second one.
class StartButton : public SheetWidget {
public:
    StartButton() : SheetWidget({484, 426, 80, 28.25}, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
