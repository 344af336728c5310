#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The game-over screen's control back to the main screen.
class MenuButton : public SheetWidget {
public:
    MenuButton() : SheetWidget(SheetRegions::MENU_BUTTON, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
