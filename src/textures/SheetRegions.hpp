#pragma once

#include "runtime/Rectangle.hpp"

namespace game {

// The regions of the shared sheet that the scenery and the widgets cut, in sheet pixels: the
// top-left corner, the width and the height, fractions as they are. Each is shown at its own
// size. The obstacles' regions are rows of ObstacleKinds, with the rest of each kind.
class SheetRegions {
public:
    SheetRegions() = delete;

    static constexpr rt::Rectangle BACKGROUND{0, 0, 286, 512};
    static constexpr rt::Rectangle GROUND{292.9, 0, 305, 112};
    static constexpr rt::Rectangle TITLE{291, 269, 250, 48};
    static constexpr rt::Rectangle TAP_ALERT{773, 27, 89, 128};
    static constexpr rt::Rectangle SCORE_BUTTON{488, 345.75, 80, 28.25};
    // The start control's; the restart control is a second start control.
    static constexpr rt::Rectangle START_BUTTON{484, 426, 80, 28.25};
    static constexpr rt::Rectangle GAME_OVER{291, 397, 190, 39};
    static constexpr rt::Rectangle SCORE_DISPLAY{291, 115.5, 227, 116.5};
    static constexpr rt::Rectangle MENU_BUTTON{814.95, 216.75, 80, 28.25};
    static constexpr rt::Rectangle MORE_100{799.95, 343, 92.5, 38};
    // The pause toggle while play runs, and while paused.
    static constexpr rt::Rectangle PAUSE{573.7, 115.75, 26.25, 28.25};
    static constexpr rt::Rectangle PLAY{573.7, 167.75, 26.25, 28.25};
    // The sound toggle while sound is on, and while muted.
    static constexpr rt::Rectangle SOUND_ENABLE{922.7, 128.75, 26.25, 28.25};
    static constexpr rt::Rectangle SOUND_DISABLE{922.95, 169.75, 26.25, 28.25};
};

} // namespace game
