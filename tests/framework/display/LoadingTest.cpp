/*
 * Drives the loading overlay frame by frame on a headless stage and checks its turning ring, its
 * backdrop and the animations an application puts in the ring's place. Each test builds an
 * OverlayScene before the overlay, because the scene fills the class-wide GeneralSetup values, the
 * device resolution among them, and resets them when it ends. The earlier tests read the state of
 * ring, backdrop and clip after a known count of frames; the last one captures the drawn picture
 * and reads colours from it.
 */
#include "OverlayScene.hpp"
#include "framework/display/Loading.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Shape.hpp"
#include "support/PictureChecks.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kavelin::Loading;
using overlaystest::OverlayScene;

// A loading animation of the application's: three frames of a square.
std::shared_ptr<rt::MovieClip> animation() {
    auto clip = std::make_shared<rt::MovieClip>();
    for (int frame = 0; frame < 3; ++frame) {
        auto square = std::make_shared<rt::Shape>();
        square->graphics().beginFill(0x3366CC);
        // Each frame moves the square one to the right: it spans -10 to 10, then -9 to 11, then -8
        // to 12. A pixel check near its edge depends on which frame is showing.
        square->graphics().drawRect(-10 + frame, -10, 20, 20);
        clip->addFrame(square);
    }
    return clip;
}

TEST(Loading, TheRingTurnsSixDegreesAFrameWhileRunning) {
    OverlayScene scene;
    Loading loading;
    scene.app.runFrames(5);
    EXPECT_EQ(loading.ring()->rotation(), 0) << "not started";
    loading.startSimulation();
    // A repeated start must not turn the ring twice a frame: at 12 degrees the 30 frames below
    // would give 360, not 180.
    loading.startSimulation();
    EXPECT_TRUE(loading.simulationOn());
    scene.app.runFrames(30);
    EXPECT_DOUBLE_EQ(loading.ring()->rotation(), 180);

    loading.stopSimulation();
    loading.stopSimulation();
    EXPECT_FALSE(loading.simulationOn());
    scene.app.runFrames(10);
    EXPECT_DOUBLE_EQ(loading.ring()->rotation(), 180);
    loading.startSimulation();
    // 15 frames of 6 degrees add 90 to the 180 kept through the stop.
    scene.app.runFrames(15);
    EXPECT_DOUBLE_EQ(loading.ring()->rotation(), 270) << "goes on from where it stopped";
    scene.app.runFrames(60);
    // 60 frames add 360 degrees, and the rotation reads 270 again, not 630.
    EXPECT_DOUBLE_EQ(loading.ring()->rotation(), 270) << "a full turn every 60 frames";
}

TEST(Loading, TheBackdropCoversTheDeviceCentredOnTheOriginAfterAResize) {
    OverlayScene scene;
    Loading loading;
    const rt::Rectangle before{-160, -240, 320, 480};
    EXPECT_EQ(loading.backdrop()->getBounds(&loading), before);
    EXPECT_EQ(loading.backdrop()->alpha(), 1);
    // The stage keeps its size and only the setting changes, so the new bounds come from
    // deviceResolution: half of 480 by 800 on each side of the origin puts the corner at (-240,
    // -400).
    kavelin::GeneralSetup::deviceResolution = kavelin::ResolutionProperties(480, 800);
    loading.onResize();
    const rt::Rectangle after{-240, -400, 480, 800};
    EXPECT_EQ(loading.backdrop()->getBounds(&loading), after);
}

TEST(Loading, AnAnimationOfTheApplicationReplacesTheRingForGood) {
    struct Case {
        bool reScalable;
        double alphaBackground;
        double scale;
    };
    // The ratio scale of 1.5 reaches the clip only when reScalable is set; otherwise the clip
    // stays at 1.
    const Case cases[] = {{false, 0.4, 1}, {true, 1, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reScalable " << c.reScalable);
        OverlayScene scene;
        kavelin::GeneralSetup::ratioScale = 1.5;
        Loading loading;
        loading.startSimulation();
        // Ten frames leave the ring at 60 degrees, so the zero read after the swap shows a real
        // reset.
        scene.app.runFrames(10);
        ASSERT_NE(loading.ring()->rotation(), 0);

        const std::shared_ptr<rt::MovieClip> clip = animation();
        loading.newLoadingDisplay(clip, c.reScalable, c.alphaBackground);
        EXPECT_EQ(loading.ring()->rotation(), 0);
        EXPECT_TRUE(loading.ring()->graphics().bounds().isEmpty()) << "the ring is erased";
        EXPECT_EQ(clip->parent(), loading.ring().get());
        EXPECT_EQ(clip->scaleX(), c.scale);
        EXPECT_EQ(clip->scaleY(), c.scale);
        EXPECT_EQ(loading.backdrop()->alpha(), c.alphaBackground);

        scene.app.runFrames(2);
        EXPECT_EQ(clip->currentFrame(), 3) << "it plays";
        EXPECT_EQ(loading.ring()->rotation(), 0) << "nothing turns";
        EXPECT_TRUE(loading.simulationOn());
    }
}

TEST(Loading, ASecondAnimationGoesBesideTheFirstAndBothPlay) {
    OverlayScene scene;
    Loading loading;
    const std::shared_ptr<rt::MovieClip> first = animation(), second = animation();
    loading.newLoadingDisplay(first);
    // Puts the first clip one step ahead: it ends on frame 3, while the second, added still on
    // frame 1, ends on 2.
    scene.app.runFrames(1);
    loading.newLoadingDisplay(second, false, 0.5);
    ASSERT_EQ(loading.ring()->numChildren(), 2);
    EXPECT_EQ(loading.ring()->getChildAt(0), first);
    EXPECT_EQ(loading.ring()->getChildAt(1), second);
    scene.app.runFrames(1);
    EXPECT_EQ(first->currentFrame(), 3);
    EXPECT_EQ(second->currentFrame(), 2);
    EXPECT_EQ(loading.backdrop()->alpha(), 0.5);
}

// The backdrop at 0.4 lets the container's grey through at 0.6; the animation shows at its own
// scale where the ring was.
TEST(Loading, AnAnimationOverABackdropOfItsOwnOpacity) {
    OverlayScene scene;
    kavelin::GeneralSetup::ratioScale = 1.5;
    auto loading = std::make_shared<Loading>();
    loading->setX(160);
    loading->setY(240);
    scene.container->addChild(loading);
    loading->newLoadingDisplay(animation(), false, 0.4);
    scene.app.runFrames(1);
    const rt::SurfacePtr picture = scene.app.capture();
    // Black at 0.4 over 0xCC leaves 204 * 0.6 = 122.4, which is 0x7A.
    EXPECT_TRUE(testsupport::colourAt(*picture, 5, 5, 0x7A7A7A));
    EXPECT_TRUE(testsupport::colourAt(*picture, 315, 475, 0x7A7A7A));
    EXPECT_TRUE(testsupport::colourAt(*picture, 160, 240, 0x3366CC));
    // The clip is on its second frame and reaches 11 to the right, so 12 lies just outside it;
    // scaled by 1.5 it would reach 16.5 and cover this point.
    EXPECT_TRUE(testsupport::colourAt(*picture, 160 + 12, 240, 0x7A7A7A)) << "unscaled: 20 points wide";
}

} // namespace
