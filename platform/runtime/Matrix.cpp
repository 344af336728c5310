/*
 * Builds rotations, bounds turned or skewed rectangles by their four corners, and inverts
 * transforms.
 */
#include "runtime/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Matrix Matrix::rotation(double radians) {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    // The point (1, 0) goes to (cs, sn), so a quarter turn takes it to (0, 1).
    return {cs, sn, -sn, cs, 0, 0};
}

Rectangle Matrix::transformCorners(const Rectangle& r) const {
    const Point p[4] = {transform(Point{r.x, r.y}), transform(Point{r.right(), r.y}),
                        transform(Point{r.x, r.bottom()}), transform(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rt = std::max(rt, q.x);
        bt = std::max(bt, q.y);
    }
    return {l, t, rt - l, bt - t};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one put through the inverted linear part and negated: scaling
    // by 2 with tx = 10 gives ia = 0.5 and tx = -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace rt
