#pragma once

#include "elements/obstacles/ObstacleKind.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace game {

class ObstacleControl;

// The obstacle kinds, one row each: the spawner draws from these rows, makes and stocks
// obstacles by them, and every obstacle cuts its picture from its row. A new kind is a new
// row; a class name for it (below) only where something names the kind.
class ObstacleKinds {
public:
    ObstacleKinds() = delete;

    // Weights in sixteenths. The trees are cut at 1.2 times the sheet's scale, so they are
    // shown smaller than their regions. Every kind reaches down to the ground line (y 400) or
    // a little below, behind the ground; the pipe's foot is below the screen's bottom.
    static constexpr std::array<ObstacleKind, 7> table{{
        {"Tree1", {603.65, 403.6, 87.55, 100.55}, 1.2, 317, 1},
        {"Tree2", {772.75, 404.6, 87.55, 103.55}, 1.2, 317, 2},
        {"Tree3", {661.75, 345.55, 90.55, 47.55}, 1.2, 360.5, 2},
        {"Tree4", {663.7, 279.55, 138.6, 51.55}, 1.2, 359.5, 2},
        ObstacleKind::standingOn("PipeBottom", {659.9, 0, 52.1, 241.6}, 1, 522, 6),
        {"WoodBox", {711, 452.75, 46.95, 47.25}, 1, 357, 2},
        {"WoodBoxBig", {912, 364.75, 46.95, 135.25}, 1, 277, 1},
    }};

    static constexpr std::size_t rowOf(std::string_view name) {
        for (std::size_t row = 0; row < table.size(); ++row) {
            if (table[row].name == name) return row;
        }
        return table.size();
    }

    static constexpr int totalWeight() {
        int total = 0;
        for (const ObstacleKind& kind : table) total += kind.weight;
        return total;
    }

    // The row whose share of the weights holds `drawn`, a number in [0, 1).
    static std::size_t rowDrawn(double drawn);

    // A new obstacle of the row's kind.
    static std::shared_ptr<ObstacleControl> make(std::size_t row);
};

} // namespace game
