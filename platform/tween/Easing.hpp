#pragma once

namespace tween {

// Maps the share of the time elapsed, 0 to 1, to the share of the way travelled: 0 at 0 and
// 1 at 1, possibly beyond 1 in between.
using Easing = double (*)(double t);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicOut(double t);
// Overshoots the target a little and settles back.
double backOut(double t);
// Overshoots and swings about the target with shrinking swings.
double elasticOut(double t);
} // namespace ease

} // namespace tween
