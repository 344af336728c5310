#pragma once

#include "runtime/Point.hpp"
#include "runtime/Rectangle.hpp"

namespace rt {

// A 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    // The transform that applies `first`, then this one.
    Matrix operator*(const Matrix& first) const;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of a rectangle's four transformed corners.
    Rectangle transform(const Rectangle& r) const;
    // The inverse; a singular matrix (zero scale) inverts to all zeros.
    Matrix inverted() const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace rt
