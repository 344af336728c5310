/*
 * A pair of doubles, zero by default, compared exactly by coordinate.
 */
#pragma once

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace rt
