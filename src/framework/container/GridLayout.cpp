#include "framework/container/GridLayout.hpp"

#include <algorithm>

namespace kavelin {

namespace {

// How many whole cells fit along `length`; none for a length that is unknown (not a number).
int fit(double length, double cell) {
    if (!(cell > 0 && length >= cell)) return 0;
    return static_cast<int>(std::min(length / cell, 1e9));
}

} // namespace

GridLayout::GridLayout(double baseArea, double width, double height, double topSpace)
    : cell_(baseArea + SPACING), columns_(fit(width, cell_)), rows_(fit(height, cell_)) {
    const double restX = width - columns_ * cell_;
    const double restY = height - rows_ * cell_;
    first_ = {restX / 2 + baseArea / 2, topSpace + restY / 2 + baseArea / 2};
}

rt::Point GridLayout::position(int i) const {
    const int column = columns_ > 0 ? i % columns_ : i;
    const int row = columns_ > 0 ? i / columns_ : 0;
    return {first_.x + cell_ * column, first_.y + cell_ * row};
}

} // namespace kavelin
