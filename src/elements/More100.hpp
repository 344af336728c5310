#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The notice of the 100-point sky bonus.
class More100 : public SheetWidget {
public:
    More100() : SheetWidget(SheetRegions::MORE_100, Horizontal::CENTER, Vertical::TOP) {}
};

} // namespace game
