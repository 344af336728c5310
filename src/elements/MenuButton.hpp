#pragma once

#include "elements/SheetWidget.hpp"

namespace game {

// The game-over screen's control back to the main screen.
class MenuButton : public SheetWidget {
public:
    MenuButton() : SheetWidget({814.95, 216.75, 80, 28.25}, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
