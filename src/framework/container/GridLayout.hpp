#pragma once

#include "runtime/Point.hpp"

namespace kavelin {

// The container's grid of square cells, baseArea wide with 5 between them, over an area
// `width` by `height` whose top `topSpace` is left free. Whole columns and rows fit; the rest
// is shared out evenly on both sides. Rows go on below the area when there are more objects
// than cells. An area narrower than one cell has no column: every object then goes into the
// first row, one cell further right than the one before.
class GridLayout {
public:
    static constexpr double SPACING = 5;

    GridLayout(double baseArea, double width, double height, double topSpace);

    double cell() const { return cell_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The centre of the first cell.
    rt::Point first() const { return first_; }
    // Where the object of index `i` (from 0) goes.
    rt::Point position(int i) const;

private:
    double cell_;
    int columns_;
    int rows_;
    rt::Point first_;
};

} // namespace kavelin
