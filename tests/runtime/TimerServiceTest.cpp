/*
 * Checks how timers turn delays in milliseconds into due times in microseconds, and what happens
 * when callbacks change the set of timers. A manual clock stands still until a test sets it, so
 * due times can be compared exactly. Nothing fires until a test calls for the due timers, which
 * also returns how many ran.
 */
#include "runtime/Clock.hpp"
#include "runtime/TimerService.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
// The longest delay in the clock's unit, microseconds, hence the factor of 1000.
constexpr rt::Micros LONGEST = static_cast<rt::Micros>(rt::TimerService::MAX_DELAY_MS) * 1000;

struct DelayCase {
    std::string name;
    double delayMs;
    rt::Micros onceDue;
    rt::Micros periodicDue;
};

// Every delay means a time: not a number and negative ones are 0, huge ones the longest delay
// held; a repeating timer ticks at most once a millisecond.
TEST(TimerService, EveryDelayMeansATime) {
    const std::vector<DelayCase> cases = {
        {"not a number", NaN, 0, 1000},
        {"negative", -250, 0, 1000},
        {"negative infinity", -INF, 0, 1000},
        {"zero", 0, 0, 1000},
        {"below a millisecond", 0.4, 400, 1000},
        {"an ordinary one", 800, 800000, 800000},
        {"the longest held", rt::TimerService::MAX_DELAY_MS, LONGEST, LONGEST},
        {"beyond it", 1e300, LONGEST, LONGEST},
        {"infinity", INF, LONGEST, LONGEST},
    };
    for (const DelayCase& c : cases) {
        rt::ManualClock clock;
        // Starting away from zero shows that due times are the clock's reading plus the delay: 0.4
        // ms gives 5400 once, but 6000 when repeating, because of the floor of 1000.
        clock.set(5000);
        rt::TimerService once(clock);
        once.once(c.delayMs, [] {});
        EXPECT_EQ(once.nextDue(), 5000 + c.onceDue) << c.name;
        rt::TimerService periodic(clock);
        periodic.start(c.delayMs, [] {});
        EXPECT_EQ(periodic.nextDue(), 5000 + c.periodicDue) << c.name;
    }
}

TEST(TimerService, AZeroDelayStartedInATickFiresAtTheNextFiringNotInsideThisOne) {
    rt::ManualClock clock;
    rt::TimerService timers(clock);
    std::vector<std::string> fired;
    timers.once(0, [&] {
        fired.push_back("first");
        // Started while the firing is under way and due at once; if the same firing took it, a
        // callback that kept starting zero delays would never let it end.
        timers.once(NaN, [&] { fired.push_back("second"); });
    });
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    EXPECT_EQ(timers.fireDue(), 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST(TimerService, RestartingWithAnUndefinedPeriodTakesTheShortest) {
    rt::ManualClock clock;
    rt::TimerService timers(clock);
    const rt::TimerHandle handle = timers.start(500, [] {});
    timers.restart(handle, NaN);
    // The clock still reads 0, so the due time equals the shortest period, 1000 microseconds, in
    // place of the earlier 500 ms.
    EXPECT_EQ(timers.nextDue(), 1000);
    timers.restart(handle, 1e20);
    EXPECT_EQ(timers.nextDue(), LONGEST);
}

// A tick's captures released after it was cancelled may cancel and start timers themselves.
TEST(TimerService, ReleasedCapturesThatCancelAndStartTimers) {
    rt::ManualClock clock;
    rt::TimerService timers(clock);
    int otherTicks = 0;
    const rt::TimerHandle other = timers.start(10, [&] { ++otherTicks; });
    struct OnRelease {
        rt::TimerService& timers;
        rt::TimerHandle other;
        ~OnRelease() {
            timers.cancel(other);
            timers.once(10, [] {});
        }
    };
    rt::TimerHandle self = 0;
    // The callback reads its own handle by reference, because the handle exists only once start
    // has returned. The shared pointer ties the release object to the callback, so its destructor
    // runs when the last copy of the callback goes.
    self = timers.start(10, [&, release = std::make_shared<OnRelease>(timers, other)] { timers.cancel(self); });
    clock.set(10000);
    timers.fireDue();
    EXPECT_FALSE(timers.isRunning(other));
    // Both repeating timers are gone; the one left is the single timer started by the destructor.
    EXPECT_EQ(timers.size(), 1u);
    EXPECT_EQ(otherTicks, 1);
}

} // namespace
