#include "tween/Easing.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct EasingCase {
    const char* name;
    tween::Easing easing;
    // At t = 0, 0.25, 0.5, 0.75 and 1.
    std::array<double, 5> values;
};

const EasingCase easingCases[] = {
    {"linear", tween::ease::linear, {0, 0.25, 0.5, 0.75, 1}},
    {"quadIn", tween::ease::quadIn, {0, 0.0625, 0.25, 0.5625, 1}},
    {"quadOut", tween::ease::quadOut, {0, 0.4375, 0.75, 0.9375, 1}},
    {"quadInOut", tween::ease::quadInOut, {0, 0.125, 0.5, 0.875, 1}},
    {"cubicOut", tween::ease::cubicOut, {0, 0.578125, 0.875, 0.984375, 1}},
    // Past the target before settling: 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2.
    {"backOut", tween::ease::backOut, {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
    // Swings of 2^(-10 t) about the target, at the phases where the sine is -1/2, 1/2 and 1.
    {"elasticOut",
     tween::ease::elasticOut,
     {0, 1 - 0.5 * std::pow(2.0, -2.5), 1 + 0.5 * std::pow(2.0, -5), 1 + std::pow(2.0, -7.5), 1}},
};

TEST(Easing, ValuesAtQuarters) {
    const double ts[] = {0, 0.25, 0.5, 0.75, 1};
    for (const EasingCase& c : easingCases) {
        for (std::size_t i = 0; i < std::size(ts); ++i) {
            EXPECT_NEAR(c.easing(ts[i]), c.values[i], 1e-12) << c.name << " at t = " << ts[i];
        }
    }
}

} // namespace
