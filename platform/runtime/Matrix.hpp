#pragma once

#include "runtime/Point.hpp"
#include "runtime/Rectangle.hpp"

#include <algorithm>

namespace rt {

// A 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    // The transform that applies `first`, then this one. Inline: bounds and physics compose
    // matrices many times a frame.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of a rectangle's four transformed corners. Neither turned nor skewed,
    // as nearly everything the game shows, two corners suffice.
    Rectangle transform(const Rectangle& r) const {
        if (b != 0 || c != 0) return transformCorners(r);
        const double x0 = a * r.x + tx, x1 = a * r.right() + tx;
        const double y0 = d * r.y + ty, y1 = d * r.bottom() + ty;
        const double l = std::min(x0, x1), t = std::min(y0, y1);
        return {l, t, std::max(x0, x1) - l, std::max(y0, y1) - t};
    }
    Rectangle transformCorners(const Rectangle& r) const;
    // The inverse; a singular matrix (zero scale) inverts to all zeros.
    Matrix inverted() const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace rt
