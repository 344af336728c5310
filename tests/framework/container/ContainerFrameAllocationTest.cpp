#include "ContainerScene.hpp"
#include "framework/system/OS.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The container under its bar with an alert open and the loading display turning above it,
// in the UI library's forms (its window buttons on the bar, its frame-by-frame animation) and
// in the built-in ones (the turning ring).
TEST(ContainerFrameAllocation, SteadyFramesOfAnAlertUnderTheTurningLoadingDisplayAllocateNothing) {
    for (const bool library : {true, false}) {
        SCOPED_TRACE(library ? "the library's forms" : "the built-in forms");
        containertest::LibraryApplication application;
        containertest::ContainerScene scene(320, 480, std::nullopt,
                                            library ? application.home.path() : std::filesystem::path());
        scene.start(kavelin::OS::ANDROID, 320, 480);
        ASSERT_EQ(scene.container->navigationWindowUI() != nullptr, library);
        scene.container->newAlert(300, 180, "Working on it.");
        scene.container->startLoading();
        // The fade-in and the first pictures; from then on every frame draws the same ones.
        scene.app.advance(200);
        EXPECT_EQ(testsupport::allocationsDuring([&] { scene.app.runFrames(120); }), 0u);
    }
}

} // namespace
