/*
 * Checks a repeating timer and one-shot delayed calls against a headless runtime whose clock the
 * tests move by hand, so tick times compare as exact milliseconds. A test schedules work, advances
 * the clock and compares the recorded times, often with the number of timers the runtime still
 * holds. Other tests cover two time conversions and callbacks that replace or destroy the interval
 * calling them.
 */
#include "framework/utils/Interval.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using kavelin::Interval;

class IntervalTest : public ::testing::Test {
protected:
    // The times, in ms, at which `ticks` grew.
    std::vector<int> ticks;
    // Declared after `ticks`, so it is destroyed first and the list outlives the runtime whose
    // timers write to it.
    testsupport::Headless app;
    void tick() { ticks.push_back(app.runtime().getTimer()); }
};

TEST_F(IntervalTest, PlayTwiceStartsOneTimerAndKeepsTheCountdown) {
    Interval interval([this] { tick(); }, 800);
    interval.play();
    app.advance(500);
    // Restarting the countdown here would give a first tick at 1300; adding a second timer would
    // leave two in the runtime.
    interval.play();
    app.advance(1100);
    EXPECT_EQ(ticks, (std::vector<int>{800, 1600}));
    EXPECT_EQ(app.runtime().timers().size(), 1u);
}

TEST_F(IntervalTest, StopThenPlayTicksAFullPeriodAfterThePlay) {
    Interval interval([this] { tick(); }, 800);
    interval.play();
    app.advance(700);
    interval.stop();
    app.advance(300);
    EXPECT_TRUE(ticks.empty());
    // The 700 ms counted before stop() are dropped: playing at 1000 leads to a tick at 1800, not
    // 1100.
    interval.play();
    app.advance(800);
    EXPECT_EQ(ticks, (std::vector<int>{1800}));
    EXPECT_TRUE(interval.playing());
}

TEST_F(IntervalTest, UpdateDelayKeepsAStoppedTimerStoppedAndCutsFractions) {
    Interval interval([this] { tick(); }, 800);
    // Cut, not rounded, to 300: playing at 1000 then gives ticks at 1300 and 1600, before the
    // clock stops at 1650.
    interval.updateDelay(300.9);
    EXPECT_EQ(interval.delay(), 300u);
    EXPECT_FALSE(interval.playing());
    app.advance(1000);
    EXPECT_TRUE(ticks.empty());
    interval.play();
    app.advance(650);
    EXPECT_EQ(ticks, (std::vector<int>{1300, 1600}));
}

TEST_F(IntervalTest, UpdatesOnAPlayingTimerRestartTheCountdown) {
    Interval interval([this] { tick(); }, 800);
    interval.play();
    app.advance(500);
    // Changing the delay at 500 puts the next tick at 900. Changing the function at 1000 moves the
    // following one from 1300 to 1400.
    interval.updateDelay(400);
    app.advance(500);
    std::vector<int> replaced;
    interval.updateFunction([&] { replaced.push_back(app.runtime().getTimer()); });
    app.advance(800);
    EXPECT_EQ(ticks, (std::vector<int>{900}));
    EXPECT_EQ(replaced, (std::vector<int>{1400, 1800}));
}

TEST_F(IntervalTest, DelayedCallsRunOnceAtTheirTime) {
    Interval::delayedCall(2, [this] { tick(); });
    Interval::delayedCall(0.3, [this] { tick(); });
    app.advance(5000);
    EXPECT_EQ(ticks, (std::vector<int>{300, 2000}));
    EXPECT_EQ(app.runtime().timers().size(), 0u);
}

TEST_F(IntervalTest, KillLastDelayedCallCancelsOnlyTheLastOne) {
    std::vector<char> ran;
    Interval::killLastDelaydCall(); // nothing scheduled yet in this runtime: no effect
    Interval::delayedCall(0.5, [&] { ran.push_back('A'); });
    Interval::delayedCall(0.5, [&] { ran.push_back('B'); });
    Interval::killLastDelaydCall();
    Interval::killLastDelaydCall();
    app.advance(1000);
    EXPECT_EQ(ran, (std::vector<char>{'A'}));
}

TEST_F(IntervalTest, ADelayedCallMayScheduleTheNext) {
    int blinks = 0;
    std::function<void()> blink = [&] {
        // The lambda calls itself through a reference, so `blink` must outlive the scheduled
        // calls. They run at 500, 1000, 1500 and 2000, and the fourth schedules nothing.
        if (++blinks < 4) Interval::delayedCall(0.5, blink);
    };
    Interval::delayedCall(0.5, blink);
    app.advance(10000);
    EXPECT_EQ(blinks, 4);
}

TEST_F(IntervalTest, AStoppedIntervalDiesQuietly) {
    {
        // Still playing when its scope ends, so its destruction alone has to stop the ticks.
        Interval interval([this] { tick(); }, 100);
        interval.play();
    }
    app.advance(1000);
    EXPECT_TRUE(ticks.empty());
}

TEST(IntervalText, SecondsToMinutes) {
    // Minutes are rounded down and the seconds make up the rest: -61 is -2 minutes plus 59
    // seconds.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {600, "10:00"},
                 {5999, "99:59"}, {6000, "100:00"}, {-1, "-1:59"}, {-61, "-2:59"}};
    for (const auto& c : cases) EXPECT_EQ(Interval::secondsToMinutes(c.seconds), c.text) << c.seconds;
}

TEST(IntervalText, DateTimeToSecondsDropsMilliseconds) {
    const struct {
        int hour, minute, second, millis;
        std::uint32_t expected;
    } cases[] = {{0, 1, 5, 999, 65}, {0, 0, 0, 0, 0}, {13, 30, 15, 500, 48615}, {23, 59, 59, 999, 86399}};
    for (const auto& c : cases) {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 5;
        local.tm_mday = 15;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        // A negative value lets mktime work out whether daylight saving applies; the zero from the
        // initialiser would state that it does not.
        local.tm_isdst = -1;
        const auto t = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(c.millis);
        EXPECT_EQ(Interval::dateTimeToSeconds(t), c.expected) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

// A tick that replaces the interval's function keeps running on its own: the function goes once
// the tick has returned, and the new one is called from a full period later.
TEST_F(IntervalTest, UpdateFunctionInsideItsOwnTick) {
    std::vector<std::string> calls;
    Interval interval(nullptr, 100);
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> first = token;
    // Once `token` is reset below, the closure's copy is the sole owner, so `first` expires
    // exactly when the function is destroyed.
    interval.updateFunction([&, token] {
        interval.updateFunction([&] { calls.push_back("second"); });
        calls.push_back(first.expired() ? "first, released while it ran" : "first");
    });
    token.reset();
    interval.play();
    app.advance(100);
    EXPECT_TRUE(first.expired());
    app.advance(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(app.runtime().timers().size(), 1u);
}

TEST_F(IntervalTest, DestroyedInsideItsOwnTick) {
    auto interval = std::make_unique<Interval>(nullptr, 100);
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> held = token;
    std::vector<std::string> calls;
    interval->updateFunction([&, token] {
        // The closure must survive this until it returns, because the next line still uses its
        // captures.
        interval.reset();
        calls.push_back(held.expired() ? "released while it ran" : "ran");
    });
    token.reset();
    interval->play();
    app.advance(1000);
    EXPECT_EQ(calls, std::vector<std::string>{"ran"});
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(app.runtime().timers().size(), 0u);
}

// A delayed call tied to an owner's scope is dropped with it; untied, it would still run.
TEST_F(IntervalTest, ADelayedCallTiedToAScopeEndsWithIt) {
    auto owner = std::make_unique<rt::Scope>();
    Interval::delayedCall(0.2, [this] { tick(); }, *owner);
    EXPECT_EQ(app.runtime().timers().size(), 1u);
    owner.reset();
    app.advance(1000);
    // This proves the drop; the timer list would be empty after a normal run too.
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(app.runtime().timers().size(), 0u);
}

} // namespace
