/*
 * Checks how a clip's playhead moves, both by direct calls and by the frames of a headless
 * runtime, and that the page shown follows it. The clips have three pages of different colours, so
 * one pixel tells which frame is drawn. Frames count from 1, and a clip without frames reports 0.
 * Direct moves stop at the first or last frame, while playing wraps round from the last to the
 * first.
 */
#include "runtime/Error.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Shape.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The square reaches 20 each way from the clip's origin, so the pixel at (10, 10) read below lies
// well inside it.
std::shared_ptr<rt::Shape> page(std::uint32_t colour) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(0, 0, 20, 20);
    return shape;
}

std::shared_ptr<rt::MovieClip> threePages() {
    return std::make_shared<rt::MovieClip>(
        std::vector<std::shared_ptr<rt::DisplayObject>>{page(0xFF0000), page(0x00FF00), page(0x0000FF)});
}

TEST(NativeMovieClip, ThePlayheadMovesAsItIsToldAndShowsItsFrame) {
    // Each operation runs on a new clip, so the expected frame is always reached from frame 1.
    struct Case {
        std::string operation;
        std::function<void(rt::MovieClip&)> apply;
        int frame;
    };
    const std::vector<Case> cases = {
        {"a new clip", [](rt::MovieClip&) {}, 1},
        {"next frame", [](rt::MovieClip& c) { c.nextFrame(); }, 2},
        {"next twice", [](rt::MovieClip& c) { c.nextFrame(), c.nextFrame(); }, 3},
        {"next past the last", [](rt::MovieClip& c) { c.stopAt(3), c.nextFrame(); }, 3},
        {"previous before the first", [](rt::MovieClip& c) { c.prevFrame(); }, 1},
        {"go to and stop", [](rt::MovieClip& c) { c.stopAt(2); }, 2},
        {"beyond the frames", [](rt::MovieClip& c) { c.stopAt(9); }, 3},
        {"below the frames", [](rt::MovieClip& c) { c.stopAt(-4); }, 1},
    };
    for (const Case& c : cases) {
        auto clip = threePages();
        c.apply(*clip);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.operation;
        EXPECT_EQ(clip->totalFrames(), 3) << c.operation;
        // No operation in the table starts playing, and a new clip does not play by itself either.
        EXPECT_FALSE(clip->isPlaying()) << c.operation;
        // Only the current frame is shown, below anything else the clip holds.
        EXPECT_EQ(clip->numChildren(), 1) << c.operation;
        EXPECT_EQ(clip->getChildAt(0)->parent(), clip.get()) << c.operation;
    }
    // With no frames there is nothing to move to, so nextFrame leaves the playhead at 0. A null
    // frame is refused with an error.
    rt::MovieClip empty;
    EXPECT_EQ(empty.currentFrame(), 0);
    empty.nextFrame();
    EXPECT_EQ(empty.currentFrame(), 0);
    EXPECT_THROW(empty.addFrame(nullptr), rt::Error);
}

TEST(NativeMovieClip, PlayingMovesOneFrameEachStageFrameAndLoops) {
    testsupport::Headless app;
    auto clip = threePages(); // off the display list: it plays all the same
    std::vector<int> heard;
    clip->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { heard.push_back(clip->currentFrame()); });
    clip->play();
    app.runFrames(4);
    // The first value is 2 and not 1: the playhead has already moved when the clip's listeners are
    // called. The third frame wraps from 3 to 1.
    EXPECT_EQ(heard, (std::vector<int>{2, 3, 1, 2}));
    clip->stop();
    app.runFrames(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    // playFrom goes to frame 3 without waiting, and the next stage frame then wraps to 1.
    clip->playFrom(3);
    app.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(NativeMovieClip, APlayingClipNeedsNoListenerAndPlaysWithoutAllocating) {
    testsupport::Headless app;
    auto clip = threePages();
    app.stage().addChild(clip);
    clip->play();
    // Three frames go 2, 3, 1, so each page has been shown once before allocations are counted.
    app.runFrames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(testsupport::allocationsDuring([&] { app.runFrames(30); }), 0u);
    // 30 is a multiple of the three pages, so ten whole loops end on frame 1 again.
    EXPECT_EQ(clip->currentFrame(), 1);
    const rt::SurfacePtr picture = app.capture();
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, 10, 10), 0xFF0000));
    clip->nextFrame();
    const rt::SurfacePtr next = app.capture();
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*next, 10, 10), 0x00FF00));
    app.runFrames(2);
    EXPECT_EQ(clip->currentFrame(), 2); // stopped by nextFrame
    // A stopped clip without listeners leaves the runtime's frame list, though it is still on the
    // stage.
    EXPECT_EQ(app.runtime().enterFrames()->size(), 0);
}

} // namespace
