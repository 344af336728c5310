#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

namespace game {

// The main screen's control that opens the leaderboard.
class ScoreButton : public SheetWidget {
public:
    ScoreButton() : SheetWidget(SheetRegions::SCORE_BUTTON, Horizontal::LEFT, Vertical::TOP) {}
};

} // namespace game
