/*
 * Checks the panel that shows the frame rate and the memory in use: its figures, its bar and text,
 * and how it enters and leaves its container. The panel updates on the container's ENTER_FRAME
 * events between enableState and desableState. runSlowFrames stalls the runtime in a frame handler
 * so that a chosen rate is reached, and linesBeforeMemory builds the text expected for it. The
 * memory figure is checked apart, as it differs from run to run.
 */
#include "OverlayScene.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/Shape.hpp"
#include "runtime/ResidentMemory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kavelin::DeviceState;
using overlaystest::OverlayScene;

// The four lines for a stage rate, a rate reached and a delay, up to the memory figure.
std::string linesBeforeMemory(int projectFps, int currentFps, int delayFps) {
    // The fixed words take 54 characters and three ints at most 11 each, so the text fits with its
    // closing zero.
    char text[128];
    std::snprintf(text, sizeof text, "Project FPS: %d\nCurrent FPS: %d\nDelay FPS: %d\nMemory Usage: ", projectFps,
                  currentFps, delayFps);
    return text;
}

// Frames of a stage at `frameRate` whose frame handler takes `handlerMs` each.
void runSlowFrames(OverlayScene& scene, double frameRate, double handlerMs, int frames) {
    scene.app.stage().setFrameRate(frameRate);
    const rt::ListenerHandle slow = scene.app.stage().addEventListener(
        rt::Event::ENTER_FRAME, [&](rt::Event&) { scene.app.runtime().stall(handlerMs); });
    scene.app.runFrames(frames);
    // The handler refers to this function's parameters, so it must be gone before the function
    // returns.
    scene.app.stage().removeEventListener(slow);
}

TEST(DeviceState, TheBarAndTheLinesFollowTheFrameRateReached) {
    struct Case {
        double frameRate;
        double handlerMs;
        int fps;
        double ratio;
        std::uint32_t colour;
        int delay;
    };
    // Each handler takes longer than the stage's own frame interval, so its time sets the rate:
    // 1000 / 65 is cut to 15, the ratio is 15 / 30 = 0.5 and the delay 30 - 15 = 15. The ratio is
    // rounded to two decimals, 11 / 30 to 0.37. The ratios 0.4 and 0.37, and 0.7 and 0.67, lie on
    // the two sides of a change of colour.
    const Case cases[] = {
        {30, 65, 15, 0.5, DeviceState::MEDIUM, 15}, // half the stage's rate
        {30, 83, 12, 0.4, DeviceState::MEDIUM, 18}, {30, 90, 11, 0.37, DeviceState::SLOW, 19},
        {30, 47, 21, 0.7, DeviceState::FAST, 9},    {30, 50, 20, 0.67, DeviceState::MEDIUM, 10},
        {60, 20, 50, 0.83, DeviceState::FAST, 10},  {30, 250, 4, 0.13, DeviceState::SLOW, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " of " << c.frameRate << " fps");
        OverlayScene scene;
        DeviceState state(scene.container);
        state.enableState();
        // The panel is enabled before these frames, since it takes no figures while it is hidden.
        runSlowFrames(scene, c.frameRate, c.handlerMs, 3);
        EXPECT_EQ(state.fps(), static_cast<std::uint32_t>(c.fps));
        EXPECT_DOUBLE_EQ(state.cpuUsageNumber(), c.ratio);
        EXPECT_DOUBLE_EQ(state.frameRateBar()->scaleX(), c.ratio);
        EXPECT_EQ(state.frameRateBar()->colorTransform().color(), c.colour);
        const std::string& lines = state.info()->text();
        const std::string expected = linesBeforeMemory(static_cast<int>(c.frameRate), c.fps, c.delay);
        // Must hold before the rest is read, because std::stod throws when no number stands at the
        // start.
        ASSERT_EQ(lines.substr(0, expected.size()), expected);
        // std::stod stops at the first character that is not part of the number, so text after the
        // figure is not compared.
        EXPECT_EQ(std::stod(lines.substr(expected.size())), state.mem());
    }
}

TEST(DeviceState, MemoryIsTheResidentSetInMebibytesToTwoDecimals) {
    OverlayScene scene;
    DeviceState state(scene.container);
    state.enableState();
    scene.app.runFrames(2);
    const double resident = static_cast<double>(rt::ResidentMemory().bytes()) / (1024 * 1024);
    // The memory in use can move between the panel's update and this reading, hence the margin of
    // 1 MiB.
    EXPECT_NEAR(state.mem(), resident, 1);
    EXPECT_GT(state.mem(), 1);
    // With two decimals, a hundred times the figure is a whole number, up to the rounding of
    // doubles.
    EXPECT_DOUBLE_EQ(state.mem() * 100, std::round(state.mem() * 100));
}

// Frames 16 ms apart on a stage of 60 frames per second: 62 reached.
TEST(DeviceState, FramesFasterThanTheStagesRateFillTheBarWithNoDelay) {
    OverlayScene scene;
    scene.app.stage().setFrameRate(60);
    DeviceState state(scene.container);
    state.enableState();
    scene.app.runFrames(2);
    // At 60 frames a second the interval is 16 2/3 ms, so in whole milliseconds a frame comes
    // after 16 or 17, which gives 62 or 58. More frames run until one comes after 16, three at
    // most.
    for (int frame = 0; frame < 3 && state.fps() <= 60; ++frame) scene.app.runFrames(1);
    ASSERT_EQ(state.fps(), 62u);
    // 62 / 60 is above 1 and is limited to 1; likewise the delay, 60 - 62, shows as 0 and not as
    // -2.
    EXPECT_EQ(state.cpuUsageNumber(), 1);
    EXPECT_EQ(state.frameRateBar()->scaleX(), 1);
    EXPECT_EQ(state.frameRateBar()->colorTransform().color(), DeviceState::FAST);
    EXPECT_EQ(state.info()->text().substr(0, linesBeforeMemory(60, 62, 0).size()), linesBeforeMemory(60, 62, 0));
}

// A second update at the same instant has no time to count frames in.
TEST(DeviceState, AFrameWithNoTimePassedLeavesTheColourAsItWas) {
    OverlayScene scene;
    DeviceState state(scene.container);
    state.enableState();
    runSlowFrames(scene, 30, 65, 3);
    ASSERT_EQ(state.frameRateBar()->colorTransform().color(), DeviceState::MEDIUM);
    rt::Event frame(rt::Event::ENTER_FRAME);
    // Dispatched by hand on the container, the event runs the panel's update without moving the
    // clock.
    scene.container->dispatchEvent(frame);
    EXPECT_EQ(state.fps(), 0u);
    EXPECT_EQ(state.frameRateBar()->scaleX(), 0);
    // A ratio of 0 would count as slow if it were judged like the others; the colour stays that of
    // the frame before, while the delay becomes the full 30.
    EXPECT_EQ(state.frameRateBar()->colorTransform().color(), DeviceState::MEDIUM);
    EXPECT_EQ(state.info()->text().substr(0, linesBeforeMemory(30, 0, 30).size()), linesBeforeMemory(30, 0, 30));
}

TEST(DeviceState, ShownAtTheTopRightOfTheDeviceAndIgnoringThePointer) {
    OverlayScene scene(480, 800);
    DeviceState state(scene.container);
    EXPECT_EQ(state.info()->text(), "Initializing...");
    state.enableState();
    state.enableState();
    auto& container = *scene.container;
    ASSERT_EQ(container.numChildren(), 2);
    EXPECT_EQ(container.getChildAt(1), state.panel());
    // 280 leaves 200 pixels up to the right edge of the 480 wide screen.
    EXPECT_EQ(state.panel()->x(), 280);
    EXPECT_EQ(state.panel()->y(), 0);
    EXPECT_FALSE(state.panel()->touchable());
    EXPECT_EQ(scene.app.stage().hitObject({380, 50}), container.background.get());
    scene.app.runFrames(1);
    EXPECT_NE(state.info()->text(), "Initializing...");
}

// The panel keeps its own mark of being shown: the application's own listener for the
// container's frames neither keeps it from showing nor is taken away with it.
TEST(DeviceState, AnotherListenerForTheContainersFramesChangesNothing) {
    OverlayScene scene;
    int applicationFrames = 0;
    scene.container->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++applicationFrames; });
    DeviceState state(scene.container);
    // Hiding a panel that is not shown must do nothing, and above all not remove the application's
    // listener.
    state.desableState();
    state.enableState();
    EXPECT_TRUE(state.isShown());
    EXPECT_EQ(state.panel()->parent(), scene.container.get());

    runSlowFrames(scene, 30, 65, 2);
    EXPECT_EQ(state.fps(), 15u);
    state.desableState();
    EXPECT_FALSE(state.isShown());
    EXPECT_EQ(state.panel()->parent(), nullptr);
    state.desableState();

    const int before = applicationFrames;
    runSlowFrames(scene, 30, 90, 2);
    EXPECT_EQ(applicationFrames, before + 2);
    // Frames of 90 ms would give 11, so a figure still at 15 shows that no update ran.
    EXPECT_EQ(state.fps(), 15u) << "the panel's update stopped";
    EXPECT_TRUE(scene.container->hasEventListener(rt::Event::ENTER_FRAME));
}

} // namespace
