#pragma once

#include "elements/SheetWidget.hpp"

namespace game {

// The game's title banner on the main screen.
class Title : public SheetWidget {
public:
    Title() : SheetWidget({291, 269, 250, 48}, Horizontal::CENTER, Vertical::TOP) {}
};

} // namespace game
