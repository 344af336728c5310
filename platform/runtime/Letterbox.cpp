/*
 * Fits a design into an area at one common scale, rounds the size to whole pixels and centres it.
 */
#include "runtime/Letterbox.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Letterbox Letterbox::fit(double designWidth, double designHeight, double areaWidth, double areaHeight) {
    // Whole pixels, so that the picture's edges and the snapshot's bitmap fall on pixel bounds.
    const double scale = std::min(areaWidth / designWidth, areaHeight / designHeight);
    const double width = std::round(designWidth * scale);
    const double height = std::round(designHeight * scale);
    // A 400 by 300 design in a 1000 by 700 area scales by 2.333 to 933 by 700, placed at x =
    // floor(67 / 2) = 33, y = 0.
    return {{std::floor((areaWidth - width) / 2), std::floor((areaHeight - height) / 2), width, height},
            height / designHeight};
}

Letterbox Letterbox::of(const Stage& stage) {
    const ApplicationDescriptor& design = Runtime::current().descriptor();
    return fit(design.designWidth, design.designHeight, stage.stageWidth(),
               std::min(stage.stageHeight(), stage.fullScreenHeight()));
}

} // namespace rt
