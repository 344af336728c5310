#pragma once

#include "elements/SheetWidget.hpp"

namespace game {

// The main screen's control that opens the leaderboard.
class ScoreButton : public SheetWidget {
public:
    ScoreButton() : SheetWidget({488, 345.75, 80, 28.25}, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
