#pragma once

#include "elements/SheetWidget.hpp"

namespace game {

// The notice of the 100-point sky bonus.
class More100 : public SheetWidget {
public:
    More100() : SheetWidget({799.95, 343, 92.5, 38}, Horizontal::CENTER, Vertical::TOP) {}
};

} // namespace game
