/*
 * Runs a headless runtime frame by frame and checks who hears ENTER_FRAME, in what order and for
 * how long. Listeners write into a local vector or counter, runFrames drives the frames, and the
 * expectations read the record afterwards. Most objects here are never put on the stage, because
 * hearing frames depends on having a listener and not on being displayed. The size of the
 * runtime's enterFrames() list shows whether objects have left it again.
 */
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NativeEnterFrame : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no listener or frame count carries over from
    // one test to the next.
    testsupport::Headless app;
};

TEST_F(NativeEnterFrame, ObjectsOnAndOffTheListHearEveryFrameAfterTheStage) {
    std::vector<std::string> heard;
    auto onList = std::make_shared<rt::Sprite>();
    auto offList = std::make_shared<rt::Shape>();
    app.stage().addChild(onList);
    app.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { heard.push_back("stage"); });
    onList->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event& e) {
        EXPECT_EQ(e.target(), onList.get());
        heard.push_back("on");
    });
    offList->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { heard.push_back("off"); });
    app.runFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage", "on", "off", "stage", "on", "off"}));
}

TEST_F(NativeEnterFrame, AnObjectHearsFramesOnlyWhileItHasAListener) {
    auto shape = std::make_shared<rt::Shape>();
    int frames = 0;
    const auto first = shape->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; });
    const auto second = shape->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; });
    app.runFrames(1);
    // Both listeners of the one object are called in the same frame, so one frame adds 2; with one
    // removed the next adds 1, giving 3.
    EXPECT_EQ(frames, 2);
    shape->removeEventListener(first);
    app.runFrames(1);
    EXPECT_EQ(frames, 3);
    shape->removeEventListener(second);
    app.runFrames(1);
    EXPECT_EQ(frames, 3);
    // Losing its last listener takes the shape off the list, although the shape itself is still
    // alive.
    EXPECT_EQ(app.runtime().enterFrames()->size(), 0);
    shape->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; }); // joins again
    app.runFrames(1);
    EXPECT_EQ(frames, 4);
}

// Releasing objects from frame listeners: the one whose listener runs, another one still to
// be called this frame, and one added during the frame, which waits for the next.
TEST_F(NativeEnterFrame, ObjectsReleasedOrAddedDuringAFrameAreSafe) {
    std::vector<std::string> heard;
    auto self = std::make_shared<rt::Shape>();
    auto later = std::make_shared<rt::Shape>();
    std::shared_ptr<rt::Shape> added;
    std::weak_ptr<rt::Shape> selfGone = self;
    self->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        heard.push_back("self");
        self.reset(); // the last owner: the object itself goes once its listeners are done
        later.reset();
        added = std::make_shared<rt::Shape>();
        added->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { heard.push_back("added"); });
    });
    later->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { heard.push_back("later"); });
    app.runFrames(1);
    // Whatever kept the object alive while its listener ran must have let go by the end of the
    // frame.
    EXPECT_TRUE(selfGone.expired());
    EXPECT_EQ(heard, (std::vector<std::string>{"self"}));
    app.runFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "added"}));
}

TEST_F(NativeEnterFrame, FramesWithManyListenersDoNotAllocate) {
    std::vector<std::shared_ptr<rt::Shape>> shapes;
    int frames = 0;
    for (int i = 0; i < 50; ++i) {
        shapes.push_back(std::make_shared<rt::Shape>());
        shapes.back()->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; });
    }
    // One frame runs uncounted first, so that one-time set-up is not charged to the frames
    // measured below.
    app.runFrames(1);
    EXPECT_EQ(testsupport::allocationsDuring([&] { app.runFrames(10); }), 0u);
    // The uncounted frame and the ten measured ones make 11, so 50 listeners are called 550 times.
    EXPECT_EQ(frames, 50 * 11);
}

TEST(NativeEnterFrameRuntimes, AnObjectOutlivingItsRuntimeNeitherCrashesNorHearsTheNextOne) {
    auto survivor = std::make_shared<rt::Shape>();
    int frames = 0;
    {
        testsupport::Headless first;
        survivor->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; });
        first.runFrames(1);
    }
    testsupport::Headless second;
    second.runFrames(2);
    // The single call came from the first runtime; the two frames of the second add nothing, since
    // the listener was added while the first one was running.
    EXPECT_EQ(frames, 1);
    survivor.reset(); // leaves nothing behind in the second runtime
    second.runFrames(1);
    EXPECT_EQ(second.runtime().enterFrames()->size(), 0);
}

} // namespace
