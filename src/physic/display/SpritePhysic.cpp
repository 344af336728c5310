/*
 * Ties the pivot register to this sprite and its registration text.
 */
#include "physic/display/SpritePhysic.hpp"

namespace physic {

SpritePhysic::SpritePhysic(std::string_view pivot) : _pivot(*this, pivot) {}

} // namespace physic
