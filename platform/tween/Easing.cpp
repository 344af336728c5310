#include "tween/Easing.hpp"

#include <cmath>
#include <numbers>

namespace tween::ease {

double linear(double t) { return t; }

double quadIn(double t) { return t * t; }

double quadOut(double t) { return t * (2 - t); }

double quadInOut(double t) {
    if (t < 0.5) return 2 * t * t;
    const double u = 2 - 2 * t;
    return 1 - u * u / 2;
}

double cubicOut(double t) {
    const double u = 1 - t;
    return 1 - u * u * u;
}

double backOut(double t) {
    // The customary overshoot constant: the curve peaks about 10% past the target.
    constexpr double overshoot = 1.70158;
    const double u = t - 1;
    return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
}

double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A swing every 0.3 of the time, its height halving every 0.1.
    constexpr double angularStep = 2 * std::numbers::pi / 3;
    return std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * angularStep) + 1;
}

} // namespace tween::ease
