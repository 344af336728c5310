#pragma once

#include "runtime/Rectangle.hpp"

namespace rt {

class Stage;

// Where a design is shown in a larger or differently shaped area: as large as it fits with its
// proportions kept, centred, on whole pixels.
struct Letterbox {
    Rectangle area;
    // Pixels per design point, as the picture's height over the design's: exactly the scale
    // of the game's picture, whose height is whole pixels.
    double scale = 1;

    static Letterbox fit(double designWidth, double designHeight, double areaWidth, double areaHeight);
    // Where the running application's design is shown on `stage`: in the stage's width and its
    // height, no taller than the full screen. The game's picture and everything placed with it
    // (the services' overlays) follow this one rule.
    static Letterbox of(const Stage& stage);
};

} // namespace rt
