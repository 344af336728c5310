/*
 * Lays the tiles, places the strip at the ground line and scrolls it by the full Speed::SPEED per
 * move(), twice Background's step.
 */
#include "elements/Ground.hpp"

#include "core/Speed.hpp"
#include "elements/TileStrip.hpp"

namespace game {

Ground::Ground() {
    TileStrip::lay(*this, region, groundCount);
    setY(LINE_Y);
}

void Ground::move() { TileStrip::scroll(*this, Speed::SPEED, region.width); }

} // namespace game
