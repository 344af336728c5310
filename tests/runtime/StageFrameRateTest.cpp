/*
 * Drives a headless stage through its frames and checks when they fall after the frame rate is
 * changed, either between frames or from inside an ENTER_FRAME listener. One test steps frame by
 * frame and reads the runtime's clock in the listener; the other advances time and counts the
 * frames that came due.
 */
#include "runtime/Event.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The game's descriptor asks for 60 frames per second: frames 16667 µs apart.
TEST(StageFrameRate, ANewRateTakesOverFromTheLastFrame) {
    struct Case {
        const char* name;
        double fps;
        bool fromAFrameListener;
        double expectedFps;
    };
    const std::vector<Case> cases = {
        {"slower, between frames", 10, false, 10},
        {"faster, between frames", 120, false, 120},
        {"slower, inside a frame", 24, true, 24},
        {"faster, inside a frame", 240, true, 240},
        {"too fast", 5000, false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Headless app;
        std::vector<rt::Micros> frames;
        app.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
            frames.push_back(app.runtime().now());
            if (c.fromAFrameListener && frames.size() == 2) app.stage().setFrameRate(c.fps);
        });
        app.runFrames(2);
        if (!c.fromAFrameListener) app.stage().setFrameRate(c.fps);
        EXPECT_EQ(app.stage().frameRate(), c.expectedFps);
        app.runFrames(3);
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(frames[1] - frames[0], 16667);
        // Offsets are taken from the second frame and rounded once each, so rounding errors do not
        // add up: at 24 fps they are 41667, 83333 and 125000 µs.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(frames[1 + i] - frames[1], std::llround(i * 1e6 / c.expectedFps)) << i;
    }
}

TEST(StageFrameRate, AdvancingTimeRunsFramesAtTheNewPace) {
    testsupport::Headless app;
    app.runFrames(1); // at 0
    app.stage().setFrameRate(10);
    app.advance(1000);
    // Frames now fall every 100 ms after the one at 0, the tenth exactly at 1000 ms: 1 + 10.
    EXPECT_EQ(app.runtime().frameCount(), 11u);
    app.stage().setFrameRate(NAN);
    EXPECT_EQ(app.stage().frameRate(), 10);
    app.stage().setFrameRate(0);
    EXPECT_EQ(app.stage().frameRate(), 0.01);
    // At 0.01 fps the next frame is due 100 s after the one at 1000 ms, so 99 s are not enough.
    app.advance(99'000);
    EXPECT_EQ(app.runtime().frameCount(), 11u);
    app.advance(1'000);
    EXPECT_EQ(app.runtime().frameCount(), 12u);
}

} // namespace
