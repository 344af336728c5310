/*
 * Checks that the master volume is 1 when the game is active, not muted and not paused, and 0
 * otherwise.
 */
#include "sfx/MasterVolume.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MasterVolume, FullOnlyWhenNotMutedNotPausedAndActive) {
    struct Case {
        bool muted, paused, active;
        double volume;
    };
    // The rows are all eight combinations of the three flags, so no mix is left to chance.
    const Case cases[] = {
        {false, false, true, 1},  {true, false, true, 0},  {false, true, true, 0},  {false, false, false, 0},
        {true, true, true, 0},    {true, false, false, 0}, {false, true, false, 0}, {true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "muted " << c.muted << " paused " << c.paused << " active " << c.active);
        EXPECT_EQ(game::masterVolume(c.muted, c.paused, c.active), c.volume);
    }
}

} // namespace
