#include "animation/HideShowAnimation.hpp"
#include "gpu/Sprite.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/TimerService.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

namespace {

using game::HideShowAnimation;

TEST(HideShowAnimation, HidesAtOnceShowsAfter200msAndRepeatsEvery400) {
    testsupport::Headless app;
    auto notice = std::make_shared<gpu::Sprite>();
    HideShowAnimation::start(notice);
    EXPECT_FALSE(notice->visible());
    app.advance(199);
    EXPECT_FALSE(notice->visible());
    app.advance(1);
    EXPECT_TRUE(notice->visible());
    app.advance(200);
    EXPECT_FALSE(notice->visible());
    app.advance(200);
    EXPECT_TRUE(notice->visible());
    HideShowAnimation::stop();
    app.advance(2000);
    EXPECT_TRUE(notice->visible());
}

TEST(HideShowAnimation, StopWhileHiddenLeavesItHiddenForGood) {
    testsupport::Headless app;
    auto notice = std::make_shared<gpu::Sprite>();
    HideShowAnimation::start(notice);
    app.advance(100);
    HideShowAnimation::stop();
    app.advance(5000);
    EXPECT_FALSE(notice->visible());
}

TEST(HideShowAnimation, StartingOnASecondWidgetMovesTheBlink) {
    testsupport::Headless app;
    auto first = std::make_shared<gpu::Sprite>();
    auto second = std::make_shared<gpu::Sprite>();
    HideShowAnimation::start(first);
    app.advance(100);
    HideShowAnimation::start(second);
    EXPECT_FALSE(second->visible());
    app.advance(5000);
    EXPECT_FALSE(first->visible()); // keeps what it had: hidden
    // These 100 ms put the sample between two flips, at 5100 ms after the second start, so the
    // next 200 ms cross just the flip at 5200.
    app.advance(100);
    const bool phase = second->visible();
    app.advance(200);
    EXPECT_NE(second->visible(), phase); // only the second still blinks
    EXPECT_FALSE(first->visible());
}

TEST(HideShowAnimation, AWidgetThatGoesEndsTheBlinkWithNoTimerLeft) {
    testsupport::Headless app;
    const std::size_t timersBefore = rt::Runtime::current().timers().size();
    for (int releasedAfter : {100, 300}) { // released while hidden, then while shown
        auto notice = std::make_shared<gpu::Sprite>();
        HideShowAnimation::start(notice);
        app.advance(releasedAfter);
        notice.reset();
        app.advance(1000);
        EXPECT_EQ(rt::Runtime::current().timers().size(), timersBefore) << "released after " << releasedAfter;
    }
}

} // namespace
