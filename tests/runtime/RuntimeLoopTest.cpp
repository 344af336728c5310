#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "support/Headless.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(RuntimeLoop, FramesFollowTheDescriptorsFrameRate) {
    testsupport::Headless app;
    int enterFrames = 0;
    app.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++enterFrames; });
    app.advance(1000);
    // Frames at 0, 16.7, ..., 1000 ms: 61 of them.
    EXPECT_EQ(enterFrames, 61);
    EXPECT_EQ(app.runtime().frameCount(), 61u);
    app.runFrames(3);
    EXPECT_EQ(enterFrames, 64);
    // Frame 64 comes 63 intervals after the frame at 0, and 63 / 60 s is 1.05 s. The clock counts
    // in microseconds.
    EXPECT_EQ(app.runtime().now(), 1050000);
}

// Ties go in the order the timers were last armed.
TEST(RuntimeLoop, TimersFireInTimeOrderEachAtItsOwnTime) {
    testsupport::Headless app;
    auto& timers = app.runtime().timers();
    std::vector<std::pair<std::string, rt::Micros>> fired;
    const auto slow = timers.start(300, [&] { fired.emplace_back("slow", app.runtime().now()); });
    timers.start(200, [&] { fired.emplace_back("fast", app.runtime().now()); });
    timers.start(300, [&] { fired.emplace_back("slow second", app.runtime().now()); });
    app.advance(650);
    // At 650 ms slow has fired at 300 and 600; cancelling it now drops the call due at 900.
    timers.cancel(slow);
    app.advance(350);
    // All three are due at 600 ms. The two slow timers were last armed at 300 and fast at 400, so
    // fast comes last there, although it was started before "slow second".
    const std::vector<std::pair<std::string, rt::Micros>> expected = {
        {"fast", 200000},        {"slow", 300000},        {"slow second", 300000}, {"fast", 400000},
        {"slow", 600000},        {"slow second", 600000}, {"fast", 600000},        {"fast", 800000},
        {"slow second", 900000}, {"fast", 1000000}};
    EXPECT_EQ(fired, expected);
}

TEST(RuntimeLoop, ATimerCancellingItselfRunsOnce) {
    testsupport::Headless app;
    auto& timers = app.runtime().timers();
    int ticks = 0;
    // Declared before start so that the callback can capture it by reference. It holds the real
    // handle by the first tick, since start does not call the callback itself.
    rt::TimerHandle handle = 0;
    handle = timers.start(100, [&] {
        ++ticks;
        timers.cancel(handle);
    });
    app.advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timers.isRunning(handle));
    EXPECT_EQ(timers.size(), 0u);
}

// A chain of one-shot timers of no delay, each starting the next: a short one runs at the
// instant it began; a long one does not hold the manual clock still, so frames go on beside it.
TEST(RuntimeLoop, TimersReArmedWithNoDelayRunAtOnceWithoutStoppingTime) {
    testsupport::Headless app;
    auto& timers = app.runtime().timers();
    struct Chain {
        rt::TimerService& timers;
        int left;
        int runs = 0;
        rt::Micros first = -1, last = -1;
        void next(rt::Runtime& runtime) {
            ++runs;
            if (first < 0) first = runtime.now();
            last = runtime.now();
            if (left-- > 0) timers.once(0, [this, &runtime] { next(runtime); });
        }
    };
    app.advance(5);
    Chain shortChain{timers, 10};
    timers.once(0, [&] { shortChain.next(app.runtime()); });
    app.advance(1);
    EXPECT_EQ(shortChain.runs, 11);
    EXPECT_EQ(shortChain.first, 5000);
    EXPECT_EQ(shortChain.last, 5000);

    // Long enough to outlast three frames; bounded, so that a clock held still ends the chain
    // after a second or so instead of hanging the test.
    Chain longChain{timers, 1'000'000};
    timers.once(0, [&] { longChain.next(app.runtime()); });
    const std::uint64_t frames = app.runtime().frameCount();
    app.runFrames(3);
    EXPECT_EQ(app.runtime().frameCount(), frames + 3);
    EXPECT_GT(longChain.runs, 3000);
    EXPECT_LT(longChain.runs, 1'000'000) << "the frames waited for the whole chain";
    EXPECT_GT(longChain.last, longChain.first);
    longChain.left = 0;
    app.advance(1);
}

TEST(RuntimeLoop, PostedWorkRunsAtTheNextTurnNeverInsideTheCall) {
    testsupport::Headless app;
    std::vector<std::string> order;
    // The outer task only queues the inner one. A turn runs what was queued when it began, so the
    // inner task waits for the second turn; otherwise a task that keeps posting itself would never
    // let a turn end.
    app.runtime().post([&] {
        order.push_back("first");
        app.runtime().post([&] { order.push_back("posted while delivering"); });
    });
    order.push_back("after post");
    app.turn();
    EXPECT_EQ(order, (std::vector<std::string>{"after post", "first"}));
    app.turn();
    EXPECT_EQ(order.back(), "posted while delivering");
}

TEST(RuntimeLoop, CompletionsPostedFromWorkerThreadsArriveOnTheMainThread) {
    testsupport::Headless app;
    const auto mainThread = std::this_thread::get_id();
    int arrived = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            for (int k = 0; k < 100; ++k) {
                app.runtime().post([&] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    ++arrived;
                });
            }
        });
    }
    // Joining first makes sure that all 4 × 100 tasks are queued before the single turn that has
    // to deliver them. The counter needs no lock because the tasks run on the main thread only.
    for (auto& w : workers) w.join();
    app.turn();
    EXPECT_EQ(arrived, 400);
}

TEST(RuntimeLoop, WaitingForWorkFromAnotherThreadEndsWhenItArrives) {
    testsupport::Headless app;
    int arrived = 0;
    rt::Runtime& runtime = app.runtime();
    // The worker may post before or after the wait begins; the wait has to return true in both
    // cases.
    std::thread worker([&] { runtime.post([&] { ++arrived; }); });
    EXPECT_TRUE(runtime.waitForPosted(std::chrono::seconds(60)));
    worker.join();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(runtime.now(), 0) << "the clock stays where it was";
}

TEST(RuntimeLoop, WaitingForWorkEndsAtItsDeadlineWhenNoneComes) {
    testsupport::Headless app;
    rt::Scope scope;
    app.runtime().post([] {}, scope);
    scope.cancelAll(); // a cancelled task is no work
    // Measured with a real clock, because the deadline of waitForPosted is real time and the
    // runtime's own clock does not move meanwhile.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(app.runtime().waitForPosted(std::chrono::milliseconds(20)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

TEST(RuntimeLoop, OnlyOneRuntimeAtATime) {
    testsupport::Headless app;
    rt::RuntimeOptions o;
    o.headless = true;
    o.directories.application = QUILL_TEST_APP_DIR;
    EXPECT_THROW(rt::Runtime second(o), rt::Error);
    // The failed attempt must leave the first runtime in place as the current one.
    EXPECT_EQ(&rt::Runtime::current(), &app.runtime());
}

TEST(RuntimeLoop, HeadlessPictureHasTheStageSizeAndSavesAsPng) {
    testsupport::Headless::Options options;
    options.scale = 0.5;
    testsupport::Headless app(options);
    EXPECT_EQ(app.stage().stageWidth(), 154);
    EXPECT_EQ(app.stage().stageHeight(), 256);
    app.runFrames(1);
    const auto file = app.home() / "shot.png";
    app.screenshot(file);
    const auto bytes = testsupport::readFile(file);
    // An ASSERT, so that the substr below stays in range. A PNG file starts with one non-text
    // byte, followed by the letters PNG.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    const auto picture = app.capture();
    EXPECT_EQ(picture->w, 154);
    EXPECT_EQ(picture->h, 256);
}

TEST(RuntimeLoop, ResizingTheStageReportsTheNewSize) {
    testsupport::Headless app;
    int resizes = 0;
    app.stage().addEventListener(rt::Event::RESIZE, [&](rt::Event&) { ++resizes; });
    app.runtime().resizeStage(600, 400);
    // The same size again is no change, so only one RESIZE event is expected.
    app.runtime().resizeStage(600, 400);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(app.stage().stageWidth(), 600);
    EXPECT_EQ(app.capture()->w, 600);
}

TEST(RuntimeLoop, EveryRendererHasItsOwnGeneration) {
    // Kept in an optional so that the test can end one runtime and start the next; two cannot
    // exist together.
    std::optional<testsupport::Headless> app(std::in_place);
    const std::uint64_t first = app->runtime().rendererGeneration();
    EXPECT_TRUE(rt::Runtime::rendererIsLive(first));
    app->runFrames(2);
    app->runtime().hostResized();
    EXPECT_EQ(app->runtime().rendererGeneration(), first); // frames and size reports keep the renderer

    app->runtime().resizeStage(200, 300); // the offscreen renderer is replaced
    const std::uint64_t second = app->runtime().rendererGeneration();
    EXPECT_NE(second, first);
    EXPECT_FALSE(rt::Runtime::rendererIsLive(first));
    EXPECT_TRUE(rt::Runtime::rendererIsLive(second));

    app.reset();
    EXPECT_FALSE(rt::Runtime::rendererIsLive(second));
    app.emplace();
    // Generations are not reused, even by a later runtime, so a number kept from an ended renderer
    // cannot pass for a live one.
    const std::uint64_t third = app->runtime().rendererGeneration();
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_TRUE(rt::Runtime::rendererIsLive(third));
}

} // namespace

namespace {

// A frame handler that takes longer than the frame: each frame starts as soon as the one
// before has ended, and the frame rate the stage asks for is not reached.
TEST(RuntimeLoop, FramesAfterASlowFrameStartWhenItEnds) {
    struct Case {
        double frameRate;
        double handlerMs;
        rt::Micros interval;
    };
    // The interval is the longer of the handler's time and the frame period. At 30 fps the period
    // is 33.3 ms, so a handler of 65 ms sets the pace while one of 10 ms does not; at 60 fps the
    // 20 ms handler outlasts the 16.7 ms period.
    const Case cases[] = {{30, 65, 65000}, {60, 20, 20000}, {30, 10, 33333}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameRate << " fps, handler " << c.handlerMs << " ms");
        testsupport::Headless app;
        app.stage().setFrameRate(c.frameRate);
        app.runFrames(1);
        std::vector<rt::Micros> starts;
        app.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
            starts.push_back(app.runtime().now());
            app.runtime().stall(c.handlerMs);
        });
        app.runFrames(4);
        ASSERT_EQ(starts.size(), 4u);
        // One microsecond of tolerance, since a period such as 33333.3 is not a whole number.
        for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], c.interval, 1) << i;
    }
}

} // namespace
