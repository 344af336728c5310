#pragma once

#include "runtime/Rectangle.hpp"

namespace gpu {
class DisplayObject;
class DisplayObjectContainer;
} // namespace gpu

namespace game {

// A strip of identical tiles of the shared sheet side by side, scrolled left and sent back one
// tile once it has travelled two, so that it always covers the screen: the scenery's backdrop
// and ground.
class TileStrip {
public:
    TileStrip() = delete;
    // Adds `count` images of the sheet's `region`, each one tile width right of the last.
    static void lay(gpu::DisplayObjectContainer& strip, const rt::Rectangle& region, int count);
    // Moves the strip left by `step`; at or past two tile widths it is set to one.
    static void scroll(gpu::DisplayObject& strip, double step, double tileWidth);
};

} // namespace game
