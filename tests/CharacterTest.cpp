/*
 * Drives a game::Character in a display scene and checks which atlas frame it shows as it stands,
 * walks and jumps. Frames are recognised by name through AtlasFrames. The first test builds its
 * own scene to see the character before it has loaded; the later ones start from Runner, which
 * waits for the load, and advance time in animation frames with clipFrames.
 */
#include "Character.hpp"
#include "core/FPS.hpp"
#include "gpu/EngineScene.hpp"
#include "textures/AtlasFrames.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using worldtest::shownClip;

// A runner on a running display framework, whose animation clock moves its clips.
struct Runner {
    // Loading is asynchronous, so it gets up to five turns, and the loop ends early at the first
    // callback.
    Runner() {
        for (int turn = 0; turn < 5 && loads == 0; ++turn) scene.app.turn();
    }
    std::string frame() const { return atlas.shownIn(*runner); }
    bool clocked(const gpu::MovieClip& clip) { return scene.engine.juggler().contains(&clip); }
    // Runs the display for that many frames of the runner's animations.
    void clipFrames(int count) {
        // Display frames per animation frame. If the display ran at 60 and the animations at 12,
        // this would be 5, and a count of 3 would run 15 display frames.
        const double perClipFrame = scene.app.runtime().descriptor().frameRate / game::FPS::FPSECOND;
        scene.app.runFrames(count * static_cast<int>(std::lround(perClipFrame)));
    }

    // The order of these members matters: the scene must exist before the runner and outlive it,
    // and loads must be zero before the callback can count.
    gputest::EngineScene scene;
    int loads = 0;
    std::shared_ptr<game::Character> runner = std::make_shared<game::Character>([this] { ++loads; });
    worldtest::AtlasFrames atlas{std::filesystem::path(QUILL_TEST_APP_DIR) / "character.xml"};
};

TEST(Character, LoadsLaterAndStandsOnItsFirstFramePivotedAtItsCentre) {
    gputest::EngineScene scene;
    int loads = 0;
    game::Character runner([&loads] { ++loads; });
    // Nothing is shown yet, and nothing reacts.
    runner.stopAnimation();
    runner.playAnimation();
    runner.walkingState();
    EXPECT_EQ(runner.numChildren(), 0);
    EXPECT_EQ(loads, 0);

    for (int turn = 0; turn < 5; ++turn) scene.app.turn();
    // All five turns have run, so a callback made twice would show here as 2.
    EXPECT_EQ(loads, 1);
    const worldtest::AtlasFrames atlas(std::filesystem::path(QUILL_TEST_APP_DIR) / "character.xml");
    EXPECT_EQ(atlas.shownIn(runner), "stoped_00");
    EXPECT_EQ(runner.animationState(), 0);
    // Standing is not on the clock: it stays on its first frame.
    EXPECT_FALSE(scene.engine.juggler().contains(&shownClip(runner)));
    const rt::Rectangle standing = atlas.region("stoped_00");
    // With bounds that start at zero, the centre is half the frame's width and height.
    EXPECT_EQ(runner.pivotX(), standing.width / 2);
    EXPECT_EQ(runner.pivotY(), standing.height / 2);
}

TEST(Character, WalkingResumesItsCycleWhereTheJumpInterruptedIt) {
    Runner r;
    r.runner->walkingState();
    EXPECT_EQ(r.runner->animationState(), 1);
    r.clipFrames(3);
    EXPECT_EQ(r.frame(), "walking_03");
    r.runner->jumpingState();
    EXPECT_EQ(r.runner->animationState(), 2);
    EXPECT_EQ(r.frame(), "jumping_00");
    r.clipFrames(2);
    EXPECT_EQ(r.frame(), "jumping_02");
    r.runner->walkingState();
    // Still frame 3 after two frames of jumping: the walking clip does not advance while another
    // is shown.
    EXPECT_EQ(r.frame(), "walking_03");
    r.clipFrames(1);
    EXPECT_EQ(r.frame(), "walking_04");
    // The cycle loops.
    r.clipFrames(4);
    // Four steps on from frame 4 is frame 0 again, so the cycle has eight frames, 00 to 07.
    EXPECT_EQ(r.frame(), "walking_00");
}

TEST(Character, ASecondJumpShowsTheLastJumpingFrameUnlessRewoundWhileShown) {
    const struct {
        std::string name;
        // Each flag calls stopAnimation at a different moment: with the jumping clip shown, or
        // after the switch to walking.
        bool stopWhileJumping, stopWhileWalking;
        std::string secondJump;
    } cases[] = {
        {"held", false, false, "jumping_06"},
        {"rewound while shown", true, false, "jumping_00"},
        {"only the shown clip is rewound", false, true, "jumping_06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runner r;
        r.runner->jumpingState();
        // Twenty frames is more than the jump needs to reach its last frame, 06.
        r.clipFrames(20);
        EXPECT_EQ(r.frame(), "jumping_06"); // it does not loop
        if (c.stopWhileJumping) r.runner->stopAnimation();
        r.runner->walkingState();
        if (c.stopWhileWalking) {
            // This rewinds the walking clip, so the jumping clip keeps its last frame;
            // playAnimation then sets the walk going again.
            r.runner->stopAnimation();
            r.runner->playAnimation();
        }
        r.clipFrames(2);
        r.runner->jumpingState();
        EXPECT_EQ(r.frame(), c.secondJump);
    }
}

TEST(Character, SwitchingToTheShownPoseChangesNothing) {
    Runner r;
    r.runner->walkingState();
    r.clipFrames(2);
    const gpu::MovieClip& walking = shownClip(*r.runner);
    const auto stamp = r.runner->changeStamp();
    r.runner->walkingState();
    EXPECT_EQ(r.runner->changeStamp(), stamp); // not taken off and put back
    EXPECT_EQ(&shownClip(*r.runner), &walking);
    EXPECT_TRUE(r.clocked(walking));
    // Two frames had been walked, so a restarted clip would show walking_00 here.
    EXPECT_EQ(r.frame(), "walking_02");
    r.clipFrames(1);
    EXPECT_EQ(r.frame(), "walking_03");
}

TEST(Character, StandingAfterWalkingTakesTheWalkingClipOffTheClock) {
    Runner r;
    r.runner->walkingState();
    r.clipFrames(2);
    const gpu::MovieClip& walking = shownClip(*r.runner);
    r.runner->stopedState();
    EXPECT_EQ(r.runner->animationState(), 0);
    EXPECT_EQ(r.frame(), "stoped_00");
    EXPECT_FALSE(r.clocked(walking));
    // Unlike the standing clip right after loading, one entered through stopedState is on the
    // clock.
    EXPECT_TRUE(r.clocked(shownClip(*r.runner)));
    r.clipFrames(3);
    // The walking clip keeps the frame it had reached, 2, while three more frames pass.
    EXPECT_EQ(walking.currentFrame(), 2);
}

TEST(Character, StopAnimationRewindsTheWalkAndPlayAnimationResumesIt) {
    Runner r;
    r.runner->walkingState();
    r.clipFrames(3);
    r.runner->stopAnimation();
    EXPECT_EQ(r.frame(), "walking_00");
    r.clipFrames(4);
    // Four more frames leave the stopped clip on its first frame.
    EXPECT_EQ(r.frame(), "walking_00");
    r.runner->playAnimation();
    r.clipFrames(1);
    // The walk goes on from the rewound start, so one step shows frame 1 and not frame 4.
    EXPECT_EQ(r.frame(), "walking_01");
    // Changing, stopping and resuming the animation does not run the load callback again.
    EXPECT_EQ(r.loads, 1);
}

} // namespace
