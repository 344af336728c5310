/*
 * Checks that rt::Random repeats its sequence for a given seed, also after reseed, and that its
 * values are spread over [0, 1).
 */
#include "runtime/Random.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Random, SameSeedSameSequenceInUnitRange) {
    rt::Random a(7), b(7), c(8);
    bool differs = false;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        sum += x;
    }
    EXPECT_TRUE(differs);
    // The seed is fixed, so the mean is the same on each run.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    a.reseed(7);
    rt::Random fresh(7);
    EXPECT_EQ(a.next(), fresh.next());
}

} // namespace
