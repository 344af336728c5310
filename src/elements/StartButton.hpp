#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The control that starts a round; the game-over screen's restart control is a second one.
class StartButton : public SheetWidget {
public:
    StartButton() : SheetWidget(SheetRegions::START_BUTTON, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
