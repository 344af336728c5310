/*
 * Turns an obstacle's dynamic type into a string, so that the tests can compare, count and print
 * kinds by name.
 */
#pragma once

#include "elements/obstacles/ObstacleControl.hpp"
#include "elements/obstacles/ObstacleOf.hpp"

#include <string>

namespace worldtest {

// The obstacle's kind by its class name.
inline std::string kindOf(const game::ObstacleControl& obstacle) {
    if (dynamic_cast<const game::Tree1*>(&obstacle)) return "Tree1";
    if (dynamic_cast<const game::Tree2*>(&obstacle)) return "Tree2";
    if (dynamic_cast<const game::Tree3*>(&obstacle)) return "Tree3";
    if (dynamic_cast<const game::Tree4*>(&obstacle)) return "Tree4";
    if (dynamic_cast<const game::PipeBottom*>(&obstacle)) return "PipeBottom";
    if (dynamic_cast<const game::WoodBox*>(&obstacle)) return "WoodBox";
    if (dynamic_cast<const game::WoodBoxBig*>(&obstacle)) return "WoodBoxBig";
    // A class outside the seven above ends here, and its name then matches no expected kind.
    return "?";
}

} // namespace worldtest
