#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The game's title banner on the main screen.
class Title : public SheetWidget {
public:
    Title() : SheetWidget(SheetRegions::TITLE, Horizontal::CENTER, Vertical::TOP) {}
};

} // namespace game
