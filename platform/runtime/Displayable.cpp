#include "runtime/Displayable.hpp"

#include "runtime/ChangeStamp.hpp"

#include <cmath>

namespace rt {

void Displayable::setVisible(bool v) {
    if (v != visible_) visible_ = v, markPlacementChanged();
}

void Displayable::markChanged() {
    const std::uint64_t stamp = nextChangeStamp();
    for (Displayable* o = this; o; o = o->displayParent()) o->changeStamp_ = stamp;
}

void Displayable::setWidth(double v) {
    // Measure the unscaled width along this object's own x axis, then scale to reach v.
    if (scaleX_ == 0 || std::isnan(scaleX_)) setScaleX(1);
    const double unscaled = std::abs(width() / scaleX_);
    if (unscaled != 0) setScaleX(v / unscaled);
}

void Displayable::setHeight(double v) {
    if (scaleY_ == 0 || std::isnan(scaleY_)) setScaleY(1);
    const double unscaled = std::abs(height() / scaleY_);
    if (unscaled != 0) setScaleY(v / unscaled);
}

} // namespace rt
