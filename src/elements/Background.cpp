/*
 * Lays the tiles once, then shifts them by half of Speed::SPEED per move(): 1.5 points at speed 3.
 */
#include "elements/Background.hpp"

#include "core/Speed.hpp"
#include "elements/TileStrip.hpp"

namespace game {

Background::Background() {
    TileStrip::lay(*this, region, bgCount);
}

void Background::move() { TileStrip::scroll(*this, Speed::SPEED / 2, region.width); }

} // namespace game
