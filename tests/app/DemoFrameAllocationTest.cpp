#include "DemoGpuScenery.hpp"
#include "DemoRun.hpp"

#include "support/AllocationCounter.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

using demotest::DemoRun;

// The icon screen left alone, drawn every frame, with the game's scenery through the GPU layer
// beneath it (the GPU display framework draws its stage every frame): a steady frame allocates
// nothing, in the loop turn, the native list or the GPU one.
TEST(DemoFrameAllocation, SteadyFramesOfTheIconScreenAllocateNothing) {
    testsupport::TempDir home;
    DemoRun run(home);
    run.tapIcon("GPU layer");
    run.frames(10);
    ASSERT_TRUE(run.demo.scenery()->shown());

    constexpr int FRAMES = 300;
    EXPECT_EQ(testsupport::allocationsDuring([&] { run.runtime.runFrames(FRAMES); }), 0u);
}

} // namespace
