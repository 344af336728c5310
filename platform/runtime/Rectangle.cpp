/*
 * Joins two rectangles by their outermost edges; when both are empty, the argument is returned as
 * it is.
 */
#include "runtime/Rectangle.hpp"

#include <algorithm>

namespace rt {

Rectangle Rectangle::united(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

} // namespace rt
