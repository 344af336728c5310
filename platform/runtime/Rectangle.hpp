#pragma once

#include "runtime/Point.hpp"

namespace rt {

// An axis-aligned rectangle; y grows downward, so top = y and bottom = y + height.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges that only touch do not intersect.
    bool intersects(const Rectangle& o) const {
        return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& o) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace rt
