/*
 * Checks how a Scope keeps track of the timers, posted tasks and listeners registered with it. A
 * registration leaves the scope when it runs out, is cancelled or loses its source, and cancelAll
 * or the scope's destruction ends those that remain. The last test shows that a steady flow of
 * registrations settles into reusing memory.
 */
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view PING = "ping";

TEST(Scope, RegistrationsThatEndByThemselvesLeaveIt) {
    testsupport::Headless app;
    rt::Scope scope;
    auto& timers = app.runtime().timers();
    int calls = 0;
    timers.once(100, [&] { ++calls; }, scope);
    app.runtime().post([&] { ++calls; }, scope);
    const rt::TimerHandle cancelled = timers.start(50, [&] { ++calls; }, scope);
    rt::EventDispatcher removedAtItsSource;
    const rt::ListenerHandle removed = removedAtItsSource.addEventListener(PING, [](rt::Event&) {}, scope);
    auto dying = std::make_unique<rt::EventDispatcher>();
    dying->addEventListener(PING, [](rt::Event&) {}, scope);
    EXPECT_EQ(scope.size(), 5u);

    timers.cancel(cancelled);
    removedAtItsSource.removeEventListener(removed);
    dying.reset();
    // Cancelling the timer, removing the listener and destroying a dispatcher take the count from
    // 5 to 2. The turn then delivers the posted task, and the advance fires the timer at 100 ms,
    // which leaves none.
    EXPECT_EQ(scope.size(), 2u);
    app.turn();
    EXPECT_EQ(scope.size(), 1u);
    app.advance(100);
    EXPECT_TRUE(scope.empty());
    EXPECT_EQ(calls, 2);
}

TEST(Scope, CancelAllLeavesItReadyForMore) {
    testsupport::Headless app;
    rt::EventDispatcher source;
    rt::Scope scope;
    std::vector<std::string> heard;
    source.addEventListener(PING, [&](rt::Event&) { heard.push_back("first"); }, scope);
    // Ends the registrations but not the scope, which takes the second listener as if it were new.
    scope.cancelAll();
    source.addEventListener(PING, [&](rt::Event&) { heard.push_back("second"); }, scope);
    rt::Event event(PING);
    source.dispatchEvent(event);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    EXPECT_EQ(scope.size(), 1u);
}

// Releasing one callback's captures may end other registrations of the same scope.
TEST(Scope, CapturesWhoseReleaseCancelsMoreOfTheScope) {
    testsupport::Headless app;
    auto scope = std::make_unique<rt::Scope>();
    auto& timers = app.runtime().timers();
    int calls = 0;
    struct CancelsOnRelease {
        rt::TimerService& timers;
        rt::TimerHandle other;
        ~CancelsOnRelease() { timers.cancel(other); }
    };
    const rt::TimerHandle other = timers.once(10, [&] { ++calls; }, *scope);
    // The guard is shared because a callback may be copied: a plain CancelsOnRelease in the
    // capture would cancel the other timer whenever any copy was destroyed.
    timers.once(10, [&calls, guard = std::make_shared<CancelsOnRelease>(timers, other)] { ++calls; },
                *scope);
    // Releasing the second callback cancels the first timer in the middle of the scope's own
    // clean-up, so the scope must cope with its registrations changing under it.
    scope.reset();
    app.advance(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timers.size(), 0u);
}

// A blinking widget's rhythm: a delayed call that schedules the next, and a task posted each time.
TEST(Scope, ASteadyRhythmOfRegistrationsAllocatesNothing) {
    testsupport::Headless::Options options;
    options.drawFrames = false;
    testsupport::Headless app(options);
    rt::Scope scope;
    int ticks = 0;
    int posts = 0;
    // A std::function, since a lambda cannot name itself. The timer's callback refers to it by
    // reference, so it must live as long as the rhythm runs.
    std::function<void()> step = [&] {
        app.runtime().timers().once(500, [&] {
            ++ticks;
            step();
        }, scope);
        app.runtime().post([&posts] { ++posts; }, scope);
    };
    step();
    // Runs a few rounds before counting starts, so that memory first set aside in them is not
    // counted.
    app.advance(2000);
    std::size_t allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        app.advance(5000);
        // Read before the checks below, which may allocate themselves.
        allocations = counter.count();
    }
    // One tick each 500 ms over 7000 ms makes 14. Only the next delayed call is left in the scope
    // at the end.
    EXPECT_EQ(ticks, 14);
    EXPECT_GE(posts, 14);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(scope.size(), 1u);
}

} // namespace
