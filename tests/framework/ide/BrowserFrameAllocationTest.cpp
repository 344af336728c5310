#include "BrowserScene.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

namespace {

using browsertest::BrowserScene;

// The browser open on a page that has all it names: its toolbar, the address and the page are
// drawn from the pictures they keep.
TEST(BrowserFrameAllocation, SteadyFramesOfTheBrowserOnAPageAllocateNothing) {
    BrowserScene scene;
    scene.browser->initBrowser();
    scene.settle();
    ASSERT_FALSE(scene.busy());
    // The first frames make the pictures; from then on every frame draws the same ones.
    scene.app.runFrames(3);
    EXPECT_EQ(testsupport::allocationsDuring([&] { scene.app.runFrames(120); }), 0u);
}

} // namespace
