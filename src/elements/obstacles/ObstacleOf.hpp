/*
 * Turns a row number of the kinds table into a class of its own at compile time, so that code can
 * name a kind as a type.
 */
#pragma once

#include "elements/obstacles/ObstacleControl.hpp"
#include "elements/obstacles/ObstacleKinds.hpp"

#include <cstddef>

namespace game {

// The obstacle class of one row of ObstacleKinds.
template <std::size_t Row>
class ObstacleOf : public ObstacleControl {
    // rowOf gives the table's size, 7, for an unknown name, so using a class with a misspelt name
    // stops the build here.
    static_assert(Row < ObstacleKinds::table.size(), "no such obstacle kind");

public:
    // The row is static, so the reference the base keeps stays valid.
    ObstacleOf() : ObstacleControl(ObstacleKinds::table[Row]) {}
};

using Tree1 = ObstacleOf<ObstacleKinds::rowOf("Tree1")>;
using Tree2 = ObstacleOf<ObstacleKinds::rowOf("Tree2")>;
using Tree3 = ObstacleOf<ObstacleKinds::rowOf("Tree3")>;
using Tree4 = ObstacleOf<ObstacleKinds::rowOf("Tree4")>;
using PipeBottom = ObstacleOf<ObstacleKinds::rowOf("PipeBottom")>;
using WoodBox = ObstacleOf<ObstacleKinds::rowOf("WoodBox")>;
using WoodBoxBig = ObstacleOf<ObstacleKinds::rowOf("WoodBoxBig")>;

} // namespace game
