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

// A capture that tells whether the callback holding it has been released.
struct Witness {
    explicit Witness(bool& released) : released_(released) {}
    ~Witness() { released_ = true; }
    bool& released_;
};

// What an owner can register through its scope, each with the moment that runs it.
struct Kind {
    std::string name;
    std::function<void(rt::Scope&, rt::EventDispatcher&, std::function<void()>)> registration;
    std::function<void(testsupport::Headless&, rt::EventDispatcher&)> moment;
};

std::vector<Kind> kinds() {
    auto timers = [] { return std::ref(rt::Runtime::current().timers()); };
    auto ping = [](testsupport::Headless&, rt::EventDispatcher& source) {
        rt::Event event(PING);
        source.dispatchEvent(event);
    };
    return {
        {"listener",
         [](rt::Scope& scope, rt::EventDispatcher& source, std::function<void()> run) {
             source.addEventListener(PING, [run](rt::Event&) { run(); }, scope);
         },
         ping},
        {"typed listener",
         [](rt::Scope& scope, rt::EventDispatcher& source, std::function<void()> run) {
             source.on<rt::Event>(PING, [run](rt::Event&) { run(); }, scope);
         },
         ping},
        {"timer tick",
         [timers](rt::Scope& scope, rt::EventDispatcher&, std::function<void()> run) {
             timers().get().start(100, run, scope);
         },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.advance(100); }},
        {"delayed call",
         [timers](rt::Scope& scope, rt::EventDispatcher&, std::function<void()> run) {
             timers().get().once(100, run, scope);
         },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.advance(100); }},
        {"posted task",
         [](rt::Scope& scope, rt::EventDispatcher&, std::function<void()> run) {
             rt::Runtime::current().post(run, scope);
         },
         [](testsupport::Headless& app, rt::EventDispatcher&) { app.turn(); }},
    };
}

TEST(Scope, NothingRegisteredThroughItRunsOnceItHasDied) {
    for (const Kind& kind : kinds()) {
        testsupport::Headless app;
        rt::EventDispatcher source;
        int runs = 0;
        bool released = false;
        {
            rt::Scope scope;
            kind.registration(scope, source, [&runs, witness = std::make_shared<Witness>(released)] { ++runs; });
            EXPECT_EQ(scope.size(), 1u) << kind.name;
        }
        // Cancelled, the callback and its captures are let go at once, not when the service next looks.
        EXPECT_TRUE(released) << kind.name;
        kind.moment(app, source);
        EXPECT_EQ(runs, 0) << kind.name;
        EXPECT_FALSE(source.hasEventListener(PING)) << kind.name;
        EXPECT_EQ(app.runtime().timers().size(), 0u) << kind.name;
    }
}

// The owner dies inside a callback it registered: the running callback survives until it
// returns, and none of the owner's other registrations runs after.
TEST(Scope, AnOwnerReleasedInsideItsOwnCallback) {
    for (const Kind& kind : kinds()) {
        testsupport::Headless app;
        rt::EventDispatcher source;
        auto scope = std::make_unique<rt::Scope>();
        bool released = false;
        bool capturesAliveAfterRelease = false;
        kind.registration(*scope, source, [&, witness = std::make_shared<Witness>(released)] {
            scope.reset();
            capturesAliveAfterRelease = !released && witness != nullptr;
        });
        int ranAfterRelease = 0;
        for (const Kind& other : kinds()) {
            other.registration(*scope, source, [&] { ranAfterRelease += scope ? 0 : 1; });
        }
        kind.moment(app, source);
        EXPECT_EQ(scope, nullptr) << kind.name;
        EXPECT_TRUE(capturesAliveAfterRelease) << kind.name;
        EXPECT_TRUE(released) << kind.name;
        for (const Kind& other : kinds()) other.moment(app, source);
        app.advance(1000);
        EXPECT_EQ(ranAfterRelease, 0) << kind.name;
        EXPECT_EQ(app.runtime().timers().size(), 0u) << kind.name;
    }
}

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
    EXPECT_EQ(scope.size(), 2u);
    app.turn();
    EXPECT_EQ(scope.size(), 1u);
    app.advance(100);
    EXPECT_TRUE(scope.empty());
    EXPECT_EQ(calls, 2);
}

TEST(Scope, OutlivesTheServicesItRegisteredWith) {
    rt::Scope scope;
    int calls = 0;
    {
        testsupport::Headless app;
        rt::EventDispatcher source;
        for (const Kind& kind : kinds()) kind.registration(scope, source, [&calls] { ++calls; });
        EXPECT_EQ(scope.size(), kinds().size());
    }
    EXPECT_TRUE(scope.empty());
    EXPECT_EQ(calls, 0);
}

TEST(Scope, CancelAllLeavesItReadyForMore) {
    testsupport::Headless app;
    rt::EventDispatcher source;
    rt::Scope scope;
    std::vector<std::string> heard;
    source.addEventListener(PING, [&](rt::Event&) { heard.push_back("first"); }, scope);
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
    timers.once(10, [&calls, guard = std::make_shared<CancelsOnRelease>(timers, other)] { ++calls; },
                *scope);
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
    std::function<void()> step = [&] {
        app.runtime().timers().once(500, [&] {
            ++ticks;
            step();
        }, scope);
        app.runtime().post([&posts] { ++posts; }, scope);
    };
    step();
    app.advance(2000);
    std::size_t allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        app.advance(5000);
        allocations = counter.count();
    }
    EXPECT_EQ(ticks, 14);
    EXPECT_GE(posts, 14);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(scope.size(), 1u);
}

} // namespace
