#pragma once

#include "runtime/Rectangle.hpp"

#include <string_view>

namespace game {

// One kind of obstacle: its picture, where it comes in and how often.
struct ObstacleKind {
    std::string_view name;
    // Its region of the shared sheet, in sheet pixels; shown at its size over the scale factor.
    rt::Rectangle region;
    double scaleFactor;
    // The y of the image's top-left corner as it comes in at the right edge.
    double entryY;
    // How often the spawner draws it, against the other kinds' weights.
    int weight;

    // A kind whose foot stands at `footY`: its entry height follows from its picture's height.
    static constexpr ObstacleKind standingOn(std::string_view name, const rt::Rectangle& region, double scaleFactor,
                                             double footY, int weight) {
        return {name, region, scaleFactor, footY - region.height / scaleFactor, weight};
    }
};

} // namespace game
