#include "OverlayScene.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/ui/Text.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// 50 frames a second are 20 ms apart to the millisecond, so each frame reaches the stage's
// rate; frames are not drawn, so what is counted is the panel's update and the loop turn
// around it. The memory in use may still move while code and data are first touched, and a
// new figure is a new text, which the text field lays out anew: the frames that keep their
// lines must allocate nothing, and nearly all of them keep their lines.
TEST(DeviceStateAllocation, SteadyFramesOfThePanelAllocateNothing) {
    overlaystest::OverlayScene scene(320, 480, false);
    scene.app.stage().setFrameRate(50);
    kavelin::DeviceState state(scene.container);
    state.enableState();
    scene.app.runFrames(3);
    ASSERT_EQ(state.fps(), 50u);

    constexpr int FRAMES = 300;
    std::string before;
    before.reserve(256);
    int steadyFrames = 0;
    std::size_t inSteadyFrames = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        before.assign(state.info()->text());
        std::size_t counted = 0;
        {
            const testsupport::AllocationCounter allocations;
            scene.app.runFrames(1);
            counted = allocations.count();
        }
        if (state.info()->text() != before) continue;
        ++steadyFrames;
        inSteadyFrames += counted;
    }
    EXPECT_EQ(inSteadyFrames, 0u);
    EXPECT_GE(steadyFrames, FRAMES - 10);
    EXPECT_EQ(state.fps(), 50u);
}

} // namespace
