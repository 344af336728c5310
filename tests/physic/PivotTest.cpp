/*
 * Checks that MANUAL_POINT joins two coordinates into a registration text without exponents, since
 * 1e-7 must come out as 0.0000001, and without needless decimals, so 10 stays 10.
 */
#include "physic/pivot/Pivot.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Pivot, ManualPointWritesEachNumberInItsShortestPlainDecimalForm) {
    struct Case {
        double x, y;
        const char* text;
    };
    const Case cases[] = {
        {12.5, -3, "manualPoint,12.5,-3"},
        {10, 20, "manualPoint,10,20"},
        {0, -0.25, "manualPoint,0,-0.25"},
        {0.1, 1e-7, "manualPoint,0.1,0.0000001"},
        {1e21, 123456.789, "manualPoint,1000000000000000000000,123456.789"},
    };
    for (const Case& c : cases) EXPECT_EQ(physic::Pivot::MANUAL_POINT(c.x, c.y), c.text) << c.text;
}

} // namespace
