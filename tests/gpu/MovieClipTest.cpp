/*
 * Checks how a movie clip turns elapsed time into a frame, and how looping, pausing, stopping and
 * seeking change that. Most tests drive a clip directly in steps of 1/60 s; at 12 clip frames per
 * second, five such steps make one period. Since each frame's texture has its own width, the tests
 * can compare the picture shown with the index reported. The last test puts a clip on an engine's
 * juggler instead and lets the runtime supply the time.
 */
#include "gpu/EngineScene.hpp"
#include "gpu/MovieClip.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Error.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frames of different widths (1, 2, 3, …), so the image's size tells which one shows.
std::vector<std::shared_ptr<gpu::Texture>> frames(int count) {
    std::vector<std::shared_ptr<gpu::Texture>> textures;
    for (int i = 0; i < count; ++i) textures.push_back(gputest::solid(i + 1, 4, 0xFF000000));
    return textures;
}

// Advances by whole display frames of 1/60 s, as the engine does.
void advanceFrames(gpu::MovieClip& clip, int displayFrames) {
    for (int i = 0; i < displayFrames; ++i) clip.advanceTime(1.0 / 60);
}

TEST(MovieClip, EachFrameShowsForOnePeriodOfItsRate) {
    struct Case {
        bool loop;
        int displayFrames; // at 60 per second, for a clip of 4 frames at 12 per second
        int frame;
        bool playing;
    };
    // Five display frames make one period, so 19 is still in frame 3 and 20 ends the cycle of
    // four. A looping clip is then back at 0, and after 26 it has 6 left over, which is frame 1.
    // Without looping it stays at 3 and no longer plays.
    const Case cases[] = {
        {true, 0, 0, true},   {true, 4, 0, true},   {true, 5, 1, true},   {true, 19, 3, true},
        {true, 20, 0, true},  {true, 26, 1, true},  {false, 5, 1, true},  {false, 19, 3, true},
        {false, 20, 3, false}, {false, 100, 3, false},
    };
    for (const Case& c : cases) {
        gpu::MovieClip clip(frames(4), 12);
        clip.setLoop(c.loop);
        advanceFrames(clip, c.displayFrames);
        EXPECT_EQ(clip.currentFrame(), c.frame) << c.loop << " after " << c.displayFrames;
        EXPECT_EQ(clip.texture()->width(), c.frame + 1) << c.loop << " after " << c.displayFrames;
        EXPECT_EQ(clip.isPlaying(), c.playing) << c.loop << " after " << c.displayFrames;
    }
}

TEST(MovieClip, ALongStepSkipsFramesAndWrapsAroundWhenLooping) {
    gpu::MovieClip clip(frames(4), 10);
    // At 10 per second this is two and a half periods in a single step, so frame 1 is passed over.
    clip.advanceTime(0.25);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.advanceTime(0.25); // 0.5 s: past the 0.4 s cycle by 0.1
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(MovieClip, AClipThatDoesNotLoopHoldsItsLastFrameAndCompletesOnce) {
    gpu::MovieClip clip(frames(3), 12);
    clip.setLoop(false);
    int completions = 0;
    clip.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completions; });
    // Three frames of five steps end at step 15, so after 14 the last frame is showing but its
    // period is not over.
    advanceFrames(clip, 14);
    EXPECT_EQ(completions, 0);
    advanceFrames(clip, 1);
    EXPECT_EQ(completions, 1);
    advanceFrames(clip, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip.currentFrame(), 2);
    // Playing again changes nothing at the end; a rewind starts it over.
    clip.play();
    advanceFrames(clip, 30);
    EXPECT_EQ(clip.currentFrame(), 2);
    // The stop rewinds, so the clip needs its full 15 steps again and completes a second time.
    clip.stop();
    clip.play();
    advanceFrames(clip, 15);
    EXPECT_EQ(completions, 2);
}

TEST(MovieClip, PauseHoldsStopRewindsAndPlayGoesOnFromThere) {
    gpu::MovieClip clip(frames(4), 12);
    advanceFrames(clip, 10);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.pause();
    EXPECT_FALSE(clip.isPlaying());
    // Time that passes during the pause must not count: the five steps after play lead from frame
    // 2 to 3, as if the pause had not been.
    advanceFrames(clip, 10);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.play();
    advanceFrames(clip, 5);
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.stop();
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(clip.texture()->width(), 1);
    advanceFrames(clip, 10);
    EXPECT_EQ(clip.currentFrame(), 0);
    clip.play();
    advanceFrames(clip, 5);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(MovieClip, SettingTheFrameShowsItFromItsStart) {
    gpu::MovieClip clip(frames(4), 12);
    EXPECT_EQ(clip.numFrames(), 4);
    clip.setCurrentFrame(2);
    EXPECT_EQ(clip.texture()->width(), 3);
    // The chosen frame gets a full period: four steps leave it showing and the fifth moves on.
    advanceFrames(clip, 4);
    EXPECT_EQ(clip.currentFrame(), 2);
    advanceFrames(clip, 1);
    EXPECT_EQ(clip.currentFrame(), 3);
    // Indices out of range are held to the nearest end: 9 becomes 3 and -1 becomes 0.
    clip.setCurrentFrame(9);
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.setCurrentFrame(-1);
    EXPECT_EQ(clip.currentFrame(), 0);
}

TEST(MovieClip, EmptyClipsShowNothingAndRatesMustBePositive) {
    gpu::MovieClip empty({}, 12);
    empty.advanceTime(1);
    empty.setCurrentFrame(1);
    EXPECT_EQ(empty.numFrames(), 0);
    EXPECT_EQ(empty.texture(), nullptr);
    EXPECT_EQ(empty.getBounds(&empty).width, 0);
    // A rate of zero or less is refused by the constructor, so no clip with such a rate comes to
    // exist.
    EXPECT_THROW(gpu::MovieClip(frames(1), 0), rt::Error);
    EXPECT_THROW(gpu::MovieClip(frames(1), -12), rt::Error);
}

TEST(MovieClip, RunsOnTheEnginesClockAndFreezesWhenTakenOff) {
    gputest::EngineScene scene;
    auto clip = std::make_shared<gpu::MovieClip>(frames(8), 12);
    scene.root->addChild(clip);
    scene.app.runFrames(20);
    EXPECT_EQ(clip->currentFrame(), 0); // not on the clock: not moving
    scene.engine.juggler().add(clip);
    scene.app.runFrames(15);
    EXPECT_EQ(clip->currentFrame(), 3);
    scene.engine.juggler().remove(clip.get());
    scene.app.runFrames(30);
    EXPECT_EQ(clip->currentFrame(), 3);
    // Leaving the juggler only cuts off the clip's time and does not pause it, so it goes on
    // without a call to play once it is back.
    EXPECT_TRUE(clip->isPlaying());
    scene.engine.juggler().add(clip);
    scene.app.runFrames(5);
    EXPECT_EQ(clip->currentFrame(), 4);
}

} // namespace
