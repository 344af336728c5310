/*
 * Drives tutorial screens by simulated taps and a clock that the tests advance by hand. A screen
 * is registered under a name with its position and options, shown by that name, turned page by
 * page and closed by a tap on its last page or by an explicit removal. Showing starts a 2 second
 * block in which taps do nothing, and closing leaves the dimming layer up for another half second.
 * The tests step to just before and exactly onto these limits. The last part checks the status
 * file, which keeps whether tutorials are enabled.
 */
#include "framework/DeviceScene.hpp"
#include "framework/file/TempData.hpp"
#include "framework/system/OS.hpp"
#include "framework/tutorial/AdaptQuickly.hpp"
#include "framework/tutorial/iMath.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/utils/Interval.hpp"
#include "runtime/Error.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using frameworktest::DeviceScene;
using kavelin::GeneralSetup;
using kavelin::iTutorialContainer;

// A screen of `pages` pages, each a 200 by 150 panel; registered at design (60, 100) on a
// 320 by 480 device it covers (60, 100) to (260, 250), and the layer alone lies below that.
std::shared_ptr<rt::MovieClip> screenOf(int pages) {
    auto clip = std::make_shared<rt::MovieClip>();
    for (int page = 1; page <= pages; ++page) {
        auto panel = std::make_shared<rt::Sprite>();
        // Adds the same amount to each channel for every page, so no two pages of a screen look
        // alike.
        panel->graphics().beginFill(0x204060 + 0x101010 * page);
        panel->graphics().drawRect(0, 0, 200, 150);
        clip->addFrame(panel);
    }
    return clip;
}

// The centre of the panel: halfway from 60 to 260 and from 100 to 250. The layer point keeps the
// same x but lies at y 400, well below the panel's end.
constexpr double ON_SCREEN_X = 160, ON_SCREEN_Y = 175;
constexpr double ON_LAYER_X = 160, ON_LAYER_Y = 400;

struct Removal {
    std::vector<std::any> params;
};

class TutorialTest : public ::testing::Test {
protected:
    DeviceScene scene{"320x480", 320, 480};
    // Refers into the scene, so the scene has to be declared before it.
    testsupport::Headless& app = scene.app;
    std::vector<Removal> removals;

    // The callback writes into this fixture, which therefore has to outlive every screen that
    // holds it. Each call adds one entry, so the number of entries is the number of closes.
    iTutorialContainer::RemoveCall recordRemoval() {
        return [this](const std::vector<std::any>& params) { removals.push_back({params}); };
    }
    // True only for a direct child of the stage, which is where the screen and its layer are
    // expected.
    bool onStage(const std::shared_ptr<rt::DisplayObject>& object) { return object->parent() == &app.stage(); }
    // Past the 2 seconds in which taps do nothing.
    void waitOutTheBlock() { app.advance(2000); }
};

TEST_F(TutorialTest, AThreePageScreenTurnsItsPagesAfterTheBlockAndClosesOnTheLast) {
    const auto screen = screenOf(3);
    iTutorialContainer::addTutorialScreen("start", screen, 60, 100, true, recordRemoval(),
                                          {std::string("start"), 3});
    iTutorialContainer::getTutorial("start");
    ASSERT_TRUE(onStage(screen));
    ASSERT_TRUE(onStage(iTutorialContainer::block()));
    EXPECT_EQ(app.stage().getChildIndex(screen.get()), app.stage().getChildIndex(iTutorialContainer::block().get()) + 1)
        << "the layer lies right below the screen";
    EXPECT_EQ(iTutorialContainer::currentTutorial(), screen);

    // One millisecond short of the 2 seconds. Both tap targets have to ignore this, and the single
    // millisecond below ends the block.
    app.advance(1999);
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    app.tap(ON_LAYER_X, ON_LAYER_Y);
    EXPECT_EQ(screen->currentFrame(), 1) << "taps within the 2 seconds do nothing";
    app.advance(1);
    EXPECT_FALSE(iTutorialContainer::blocked());

    // Page 2 comes from the screen and page 3 from the layer: by default both turn the pages.
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    EXPECT_EQ(screen->currentFrame(), 2);
    app.tap(ON_LAYER_X, ON_LAYER_Y);
    EXPECT_EQ(screen->currentFrame(), 3);
    EXPECT_TRUE(removals.empty());
    // There is no page after the third, so this tap closes the screen, and the callback receives
    // the two registered parameters in their order.
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    EXPECT_FALSE(onStage(screen)) << "the last page closes the screen at once";
    ASSERT_EQ(removals.size(), 1u);
    ASSERT_EQ(removals[0].params.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(removals[0].params[0]), "start");
    EXPECT_EQ(std::any_cast<int>(removals[0].params[1]), 3);

    app.advance(499);
    EXPECT_TRUE(onStage(iTutorialContainer::block()));
    // The layer is still there but its screen has gone. A second close here would add a second
    // removal.
    app.tap(ON_LAYER_X, ON_LAYER_Y);
    EXPECT_EQ(removals.size(), 1u) << "a tap on the fading layer closes nothing again";
    app.advance(1);
    EXPECT_FALSE(onStage(iTutorialContainer::block())) << "the layer goes 0.5 s after the close";

    // Shown again, it starts from its first page.
    iTutorialContainer::getTutorial("start");
    EXPECT_EQ(screen->currentFrame(), 1);
    EXPECT_TRUE(onStage(screen));
}

// The two flags act separately. The layer turns pages unless unlokBlock is set, and the screen
// itself does so when autoApresentation is set.
TEST_F(TutorialTest, WhatTakesTapsFollowsTheRecord) {
    struct Case {
        const char* name;
        bool unlokBlock;
        bool autoApresentation;
        bool screenTurns;
        bool layerTurns;
    };
    const std::vector<Case> cases = {
        {"the defaults", false, true, true, true},
        {"only the layer", false, false, false, true},
        {"only the screen", true, true, true, false},
        {"neither", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto screen = screenOf(3);
        iTutorialContainer::addTutorialScreen(c.name, screen, 60, 100, true, {}, {}, c.unlokBlock,
                                              c.autoApresentation);
        iTutorialContainer::getTutorial(c.name);
        waitOutTheBlock();
        app.tap(ON_SCREEN_X, ON_SCREEN_Y);
        EXPECT_EQ(screen->currentFrame(), c.screenTurns ? 2 : 1);
        // Back to page 1, so that the layer's tap is judged by itself and not on top of the
        // screen's.
        screen->stopAt(1);
        app.tap(ON_LAYER_X, ON_LAYER_Y);
        EXPECT_EQ(screen->currentFrame(), c.layerTurns ? 2 : 1);
        // Closes by call and not by tap, since in the last row no tap can do it.
        iTutorialContainer::removeTutorialScreen();
        EXPECT_FALSE(onStage(screen));
        // Lets the delayed removal of the layer finish before the next row shows its own screen.
        app.advance(500);
    }
}

TEST_F(TutorialTest, AOneScreenTutorialClosesOnItsFirstAcceptedTap) {
    const auto screen = screenOf(3);
    // The clip has three pages, but the last argument makes one tap enough to close it. The page
    // stays at 1, so it closes without turning.
    iTutorialContainer::addTutorialScreen("once", screen, 60, 100, false, recordRemoval(), {}, false, true, true);
    iTutorialContainer::getTutorial("once");
    EXPECT_FALSE(onStage(iTutorialContainer::block())) << "a screen that does not block shows no layer";
    // The 2 second block holds even though this screen has no layer.
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    EXPECT_TRUE(onStage(screen));
    waitOutTheBlock();
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    EXPECT_FALSE(onStage(screen));
    EXPECT_EQ(screen->currentFrame(), 1);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_TRUE(removals[0].params.empty());
}

TEST_F(TutorialTest, ShowingNothingStillBlocksTapsForTwoSeconds) {
    const auto screen = screenOf(2);
    iTutorialContainer::addTutorialScreen("hint", screen, 60, 100);
    iTutorialContainer::getTutorial("hint");
    app.advance(1500);
    // A name that was never registered shows nothing new but starts the block again. The earlier
    // screen stays up and takes taps once the block ends.
    iTutorialContainer::getTutorial("never registered");
    EXPECT_TRUE(iTutorialContainer::blocked());
    // 3499 ms after the first call. The first block would have ended at 2000 ms, so a page that
    // still does not turn shows that the second call's time counts.
    app.advance(1999);
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    EXPECT_EQ(screen->currentFrame(), 1) << "the second call's block replaced the first one's";
    app.advance(1);
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    EXPECT_EQ(screen->currentFrame(), 2);
    iTutorialContainer::removeTutorialScreen();

    // Disabling stops the showing but not the block, which starts as it does for an unknown name.
    iTutorialContainer::enabled(false);
    iTutorialContainer::getTutorial("hint");
    EXPECT_FALSE(onStage(screen)) << "disabled tutorials show nothing";
    EXPECT_TRUE(iTutorialContainer::blocked());
}

TEST_F(TutorialTest, TheApplicationsLastDelayedCallSurvivesShowingATutorial) {
    iTutorialContainer::addTutorialScreen("hint", screenOf(1), 60, 100);
    int calls = 0;
    // Showing a tutorial needs a delay of its own for the block. That delay must not replace this
    // one, which belongs to the application.
    kavelin::Interval::delayedCall(1, [&calls] { ++calls; });
    iTutorialContainer::getTutorial("hint");
    app.advance(1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialTest, ABlockingScreenShownRightAfterAnotherKeepsItsLayer) {
    const auto first = screenOf(1);
    const auto second = screenOf(2);
    iTutorialContainer::addTutorialScreen("first", first, 60, 100);
    // The last argument keeps the screen itself from taking taps. Only the layer can turn its
    // pages, so the final check fails if the layer lost its listener as well as if it was removed.
    iTutorialContainer::addTutorialScreen("second", second, 60, 100, true, {}, {}, false, false);
    iTutorialContainer::getTutorial("first");
    waitOutTheBlock();
    app.tap(ON_SCREEN_X, ON_SCREEN_Y);
    ASSERT_FALSE(onStage(first));
    // Shown while the first close still has its half second running. Advancing 2000 ms then passes
    // both that removal and the new block.
    iTutorialContainer::getTutorial("second");
    app.advance(2000);
    ASSERT_TRUE(onStage(iTutorialContainer::block())) << "the first close's removal does not take the new layer";
    app.tap(ON_LAYER_X, ON_LAYER_Y);
    EXPECT_EQ(second->currentFrame(), 2) << "the layer still turns the second screen's pages";
}

TEST_F(TutorialTest, RemovingWithoutAShownScreenFails) {
    EXPECT_THROW(iTutorialContainer::removeTutorialScreen(), rt::Error);
    const auto screen = screenOf(1);
    iTutorialContainer::addTutorialScreen("hint", screen, 60, 100, true, recordRemoval());
    iTutorialContainer::getTutorial("hint");
    iTutorialContainer::removeTutorialScreen();
    // The screen has been closed, so the call fails like the one before any screen was shown, and
    // the callback does not run a second time.
    EXPECT_THROW(iTutorialContainer::removeTutorialScreen(), rt::Error);
    EXPECT_EQ(removals.size(), 1u);
}

TEST_F(TutorialTest, RegisteringANameAgainReplacesItsScreen) {
    const auto old = screenOf(2);
    const auto replacement = screenOf(2);
    iTutorialContainer::addTutorialScreen("hint", old, 60, 100);
    // The first registration has already made the layer. It covers the whole 320 by 480 device.
    const auto block = iTutorialContainer::block();
    iTutorialContainer::addTutorialScreen("hint", replacement, 60, 100);
    EXPECT_EQ(iTutorialContainer::tutorialScreen("hint"), replacement);
    EXPECT_EQ(iTutorialContainer::tutorialScreen("other"), nullptr);
    EXPECT_EQ(iTutorialContainer::block(), block) << "the layer is made once";
    EXPECT_EQ(block->width(), 320);
    EXPECT_EQ(block->height(), 480);
}

// Position and size scale differently. The position follows each axis: 160 * 480 / 320 = 240 and
// 240 * 800 / 480 = 400. The page is enlarged by the width ratio of 1.5 in both directions, which
// keeps its proportions on a taller device.
TEST(TutorialOnADevice, ADesignPositionIsPlacedOnTheDeviceAndScaled) {
    DeviceScene scene("480x800,touch", 320, 480);
    ASSERT_EQ(GeneralSetup::ratioScale, 1.5);
    const auto screen = screenOf(2);
    iTutorialContainer::addTutorialScreen("hint", screen, 160, 240);
    EXPECT_EQ(screen->x(), 240);
    EXPECT_EQ(screen->y(), 400);
    EXPECT_EQ(screen->scaleX(), 1.5);
    EXPECT_EQ(screen->scaleY(), 1.5);
    EXPECT_EQ(iTutorialContainer::block()->width(), 480);
    EXPECT_EQ(iTutorialContainer::block()->height(), 800);

    iTutorialContainer::getTutorial("hint");
    scene.app.advance(2000);
    scene.app.tap(240 + 1.5 * 199, 400 + 1.5 * 149, 1); // a finger on the scaled page's far corner
    EXPECT_EQ(screen->currentFrame(), 2);
}

// The horizontal factor is 480 / 320 = 1.5 and the vertical one 800 / 480, so the same 160 becomes
// 240 across but 266.67 down. Negative positions, which lie off the screen, are mapped by the same
// factors.
TEST(iMath, MapsDesignToDeviceByShareOfEachAxis) {
    DeviceScene scene("480x800,touch", 320, 480);
    struct Case {
        double design;
        double x;
        double y;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {160, 240, 266.6666666666667}, {320, 480, 533.3333333333334},
                                           {-32, -48, -53.333333333333336}}) {
        SCOPED_TRACE(c.design);
        EXPECT_DOUBLE_EQ(kavelin::iMath::translateX(c.design), c.x);
        EXPECT_DOUBLE_EQ(kavelin::iMath::translateY(c.design), c.y);
        EXPECT_EQ(kavelin::iMath::isNegative(c.design), c.design < 0);
    }
    // Minus zero compares equal to zero and so is not negative, although its sign bit is set.
    EXPECT_FALSE(kavelin::iMath::isNegative(-0.0));
    auto panel = std::make_shared<rt::Sprite>();
    panel->setX(32);
    panel->setY(48);
    // Changes the object in place: x 32 * 1.5 = 48, y 48 * 800 / 480 = 80, and the scale becomes
    // 1.5.
    kavelin::AdaptQuickly::adapt(*panel);
    EXPECT_DOUBLE_EQ(panel->x(), 48);
    EXPECT_DOUBLE_EQ(panel->y(), 80);
    EXPECT_EQ(panel->scaleX(), 1.5);
}

// The status file, through a real store in the application's own folder.
class TutorialStatusTest : public TutorialTest {
protected:
    // The tag decides the folder the store writes to, and statusFile below spells out the Android
    // one. It is static, so the destructor clears it for later tests.
    TutorialStatusTest() { GeneralSetup::os = std::string(kavelin::OS::ANDROID); }
    ~TutorialStatusTest() override { GeneralSetup::os.clear(); }

    std::filesystem::path statusFile() {
        return app.runtime().directories().user / ("Android/data/" + app.runtime().descriptor().id) / "temp" /
               std::string(iTutorialContainer::STATUS_FILE);
    }
    // Loads the status with tutorials set to `before`, and answers what it left.
    bool loadedFrom(bool before) {
        iTutorialContainer::enabled(before);
        iTutorialContainer::loadStatus(store);
        // The read is delivered in a turn of the runtime; without it the answer would still be the
        // value set before.
        app.turn();
        return iTutorialContainer::enabled();
    }

    kavelin::TempData store;
};

TEST_F(TutorialStatusTest, NoFileLeavesTutorialsEnabledAndASavedChoiceComesBack) {
    // Starts from false, so a result of true has to come from the load and cannot be left over.
    EXPECT_TRUE(loadedFrom(false)) << "no file";
    iTutorialContainer::enabled(false);
    iTutorialContainer::saveStatus(store);
    EXPECT_EQ(testsupport::readFile(statusFile()), "MA==") << "\"0\" in Base64";
    EXPECT_FALSE(loadedFrom(true));
    iTutorialContainer::enabled(true);
    iTutorialContainer::saveStatus(store);
    EXPECT_TRUE(loadedFrom(false));
}

// Leading blanks are skipped and reading stops at the first character that is no digit, so 12abc
// counts as 12 and enables. A word such as yes reads as 0 and disables. The empty text and noData
// count as no stored choice and leave tutorials enabled.
TEST_F(TutorialStatusTest, TheStoredTextReadsAsAnInteger) {
    struct Case {
        const char* text;
        bool enabled;
    };
    for (const Case& c : std::vector<Case>{{"", true}, {"noData", true}, {"7", true}, {"-1", true}, {"12abc", true},
                                           {" 1", true}, {"0", false}, {"00", false}, {"yes", false}}) {
        SCOPED_TRACE(c.text);
        store.data(c.text);
        store.writeData(std::string(iTutorialContainer::STATUS_FILE));
        // Starts from the opposite of what is expected, so a load that changed nothing would fail
        // in every row.
        EXPECT_EQ(loadedFrom(!c.enabled), c.enabled);
    }
}

TEST_F(TutorialStatusTest, OnlyTheFirstReadAfterLoadingCounts) {
    EXPECT_TRUE(loadedFrom(true));
    // The same store now reads a 0, which would disable tutorials if the listener of the first
    // load were still attached.
    store.data("0");
    store.writeData("other.tut");
    store.readData("other.tut");
    app.turn();
    EXPECT_TRUE(iTutorialContainer::enabled()) << "later reads are not listened to";
}

TEST(TutorialRuns, EachRuntimeStartsWithNoScreensAndTutorialsEnabled) {
    {
        DeviceScene scene("320x480", 320, 480);
        iTutorialContainer::addTutorialScreen("hint", screenOf(1), 0, 0);
        iTutorialContainer::enabled(false);
    }
    DeviceScene scene("320x480", 320, 480);
    // The first runtime ended with its scope and took the screens, the layer and the disabled
    // state with it. The layer is null until a screen is registered, and the block counts as on
    // before anything has been shown.
    EXPECT_EQ(iTutorialContainer::tutorialScreen("hint"), nullptr);
    EXPECT_EQ(iTutorialContainer::block(), nullptr);
    EXPECT_TRUE(iTutorialContainer::enabled());
    EXPECT_TRUE(iTutorialContainer::blocked());
}

} // namespace
