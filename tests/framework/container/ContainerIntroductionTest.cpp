#include "ContainerScene.hpp"
#include "framework/display/Introduction.hpp"
#include "framework/display/IntroductionType.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/TextField.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using containertest::ContainerScene;
using kavelin::GeneralSetup;
using kavelin::Introduction;
using kavelin::KavelinEvent;

constexpr std::uint32_t NAVY = 0x10213D;
constexpr std::uint32_t APPLICATION_COLOUR = 0x224466;

// A container started with a one-picture introduction of half a second, counting its starts
// and its relayed resizes.
struct IntroducedScene : ContainerScene {
    IntroducedScene() : ContainerScene(320, 480) {
        container->addEventListener(KavelinEvent::ON_INIT_APP, [this](rt::Event&) { ++starts; });
        container->addEventListener(KavelinEvent::ON_RESIZE, [this](rt::Event&) { ++resizes; });
        container->initApp(kavelin::OS::ANDROID, kavelin::ResolutionProperties(320, 480), intro, true,
                           APPLICATION_COLOUR);
        waitForServices();
    }
    void runUntilStarted() {
        for (int frame = 0; frame < 1000 && starts == 0; ++frame) app.runFrames(1);
        ASSERT_EQ(starts, 1);
    }
    std::uint32_t cornerPixel() { return testsupport::pixelAt(*app.capture(), 310, 470); }

    std::shared_ptr<Introduction> intro = std::make_shared<Introduction>(
        std::vector<Introduction::Entry>{
            {QUILL_TEST_ASSETS "/framework/intro/welcome.png", std::string(kavelin::IntroductionType::IMAGE)}},
        NAVY, 0.5);
    int starts = 0;
    int resizes = 0;
};

TEST(ContainerIntroduction, PlaysOverItsOwnColourAndTheApplicationStartsWithTheBarWhenItEnds) {
    IntroducedScene scene;
    EXPECT_EQ(scene.container->intro(), scene.intro);
    EXPECT_EQ(scene.starts, 0);
    EXPECT_EQ(scene.container->cTransform().color(), NAVY);
    EXPECT_TRUE(testsupport::sameColour(scene.cornerPixel(), NAVY));
    EXPECT_EQ(scene.container->topBar()->parent(), nullptr) << "no bar while the introduction plays";

    scene.runUntilStarted();
    EXPECT_EQ(scene.container->cTransform().color(), APPLICATION_COLOUR);
    EXPECT_TRUE(testsupport::sameColour(scene.cornerPixel(), APPLICATION_COLOUR));
    EXPECT_EQ(scene.container->topBar()->parent(), scene.container.get());
    EXPECT_EQ(scene.container->titleApp()->parent(), scene.container.get());
    EXPECT_EQ(scene.container->numChildren(), 4) << "background, layer, bar and title: the picture is gone";
}

TEST(ContainerIntroduction, ResizesAreFollowedOnlyOnceItHasEnded) {
    IntroducedScene scene;
    scene.app.runtime().resizeStage(400, 300);
    EXPECT_EQ(scene.resizes, 0);
    scene.runUntilStarted();
    EXPECT_EQ(GeneralSetup::width, 400) << "the size at the start, not at initApp";
    scene.app.runtime().resizeStage(480, 320);
    EXPECT_EQ(scene.resizes, 1);
}

} // namespace
