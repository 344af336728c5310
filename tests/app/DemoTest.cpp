#include "DemoRun.hpp"
#include "DemoScript.hpp"
#include "DemoTutorial.hpp"

#include "DemoGpuScenery.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Loading.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/Text.hpp"
#include "gpu/Engine.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/TextBox.hpp"
#include "runtime/Error.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "support/PictureChecks.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using demotest::DemoRun;

TEST(Demo, EachAlertIsReachedFromItsIconAndClosedWithNothingLeftBehind) {
    testsupport::TempDir home;
    DemoRun run(home);
    const int icons = run.layerSize();
    ASSERT_EQ(icons, run.icons());

    run.tapIcon("Message");
    ASSERT_TRUE(run.alerts().alert()->asInserted);
    run.tap(*run.alerts().alert()->button());
    EXPECT_FALSE(run.alerts().alert()->asInserted);

    run.tapIcon("Question");
    ASSERT_TRUE(run.alerts().alertQuestion()->asInserted);
    run.tap(*run.alerts().alertQuestion()->button());
    EXPECT_FALSE(run.alerts().alertQuestion()->asInserted);

    EXPECT_EQ(run.layerSize(), icons);
    EXPECT_EQ(run.demo.summary(), "messages=1 questions=1 answer=yes textBoxes=0 tutorials=0 tutorialsClosed=0 "
                                  "name=none checks=0 checked=none applies=0 applied=none browsers=0 browsersClosed=0 "
                                  "loadings=0 consoles=0 console=off deviceState=off gpu=off layer=" +
                                      std::to_string(icons));
}

// The first start ends through exit(), which keeps the tutorials' status too: the next start
// reads that file before the name.
TEST(Demo, ANameTypedIsShownBackAndGreetedAtTheNextStart) {
    testsupport::TempDir home;
    {
        DemoRun run(home);
        EXPECT_EQ(run.demo.greeting()->text(), "");
        run.tapIcon("Your name");
        const auto& box = run.alerts().alertBox();
        ASSERT_TRUE(box->asInserted);
        run.tap(*box->textBox(), 20, 12);
        run.runtime.textInput("Ada");
        run.tap(*box->button());
        const auto& message = run.alerts().alert();
        ASSERT_TRUE(message->asInserted) << "what was typed is shown";
        EXPECT_NE(message->alertText()->text().find("Ada"), std::string::npos);
        run.tap(*message->button());
        EXPECT_EQ(run.layerSize(), run.icons());
        run.demo.container()->exit();
    }
    DemoRun next(home);
    next.runtime.runFrames(2);
    EXPECT_EQ(next.demo.greeting()->text(), "Welcome back, Ada!");
    // Another file read through the container later is not taken for the name.
    next.demo.container()->writeTempData("other.txt", "Zed");
    next.demo.container()->readTempData("other.txt");
    next.runtime.runFrames(2);
    EXPECT_EQ(next.demo.greeting()->text(), "Welcome back, Ada!");
}

// The guide covers the whole stage over a faint layer, ignores taps for its first 2 seconds,
// then turns a page a tap and goes away after its last, its layer half a second later.
TEST(Demo, TheTutorialIsTappedThroughItsThreePagesAndLeavesNothingOnTheStage) {
    testsupport::TempDir home;
    DemoRun run(home);
    rt::Stage& stage = run.runtime.stage();
    const int onStage = stage.numChildren();
    const auto screen = kavelin::iTutorialContainer::tutorialScreen(demo::DemoTutorial::NAME);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->totalFrames(), demo::DemoTutorial::PAGES);

    run.tapIcon("Tutorial");
    ASSERT_EQ(screen->parent(), &stage);
    EXPECT_EQ(stage.getChildIndex(screen.get()), stage.numChildren() - 1) << "the guide covers everything";
    EXPECT_EQ(kavelin::iTutorialContainer::block()->parent(), &stage);
    const auto tapCard = [&] { run.tap(*screen, demo::DemoTutorial::WIDTH / 2, demo::DemoTutorial::HEIGHT / 2); };
    tapCard();
    EXPECT_EQ(screen->currentFrame(), 1) << "a tap in the first 2 seconds turns no page";

    run.runtime.advance(2000);
    tapCard();
    EXPECT_EQ(screen->currentFrame(), 2);
    tapCard();
    EXPECT_EQ(screen->currentFrame(), 3);
    tapCard();
    EXPECT_EQ(screen->parent(), nullptr);
    run.runtime.advance(500);
    run.runtime.runFrames(1);
    EXPECT_EQ(kavelin::iTutorialContainer::block()->parent(), nullptr);
    EXPECT_EQ(stage.numChildren(), onStage);

    // Shown again, it starts from its first page.
    run.tapIcon("Tutorial");
    EXPECT_EQ(screen->currentFrame(), 1);
    EXPECT_NE(run.demo.summary().find("tutorials=2 tutorialsClosed=1 "), std::string::npos) << run.demo.summary();
}

TEST(Demo, TheLoadingDisplayShowsForAMomentAboveTheIcons) {
    testsupport::TempDir home;
    DemoRun run(home);
    const auto& container = run.demo.container();
    run.tapIcon("Loading");
    const auto& loading = container->loading();
    ASSERT_EQ(loading->parent(), container.get());
    EXPECT_GT(container->getChildIndex(loading.get()), container->getChildIndex(container->container().get()));
    EXPECT_EQ(container->getChildIndex(container->titleApp().get()), container->numChildren() - 1)
        << "the bar and its title stay above it";
    run.runtime.advance(demo::DemoApplication::LOADING_SECONDS * 1000 - 100);
    EXPECT_EQ(loading->parent(), container.get());
    run.runtime.advance(100);
    run.frames(1);
    EXPECT_EQ(loading->parent(), nullptr);
}

// Each toggle shows its overlay on the first tap and takes it away on the second; the console
// tells what was tapped.
TEST(Demo, TheConsoleAndTheDeviceStatePanelAreShownAndHiddenFromTheirIcons) {
    testsupport::TempDir home;
    DemoRun run(home);
    const auto& container = run.demo.container();
    const int children = container->numChildren();
    run.tapIcon("Message");
    run.tap(*run.alerts().alert()->button());

    run.tapIcon("Console");
    ASSERT_TRUE(container->console()->isAdded());
    const std::string lines = container->console()->text()->text();
    for (const char* line : {"Tapped Message", "Tapped Console", "The console, shown 1 times; the demo runs as os_Android"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << " is not in " << lines;
    run.tapIcon("Device state");
    EXPECT_TRUE(container->deviceState()->isShown());
    EXPECT_NE(run.demo.summary().find(" console=on deviceState=on "), std::string::npos) << run.demo.summary();

    run.tapIcon("Console");
    EXPECT_FALSE(container->console()->isAdded());
    run.tapIcon("Device state");
    EXPECT_FALSE(container->deviceState()->isShown());
    EXPECT_EQ(container->numChildren(), children);
    EXPECT_NE(run.demo.summary().find(" consoles=1 console=off deviceState=off "), std::string::npos)
        << run.demo.summary();
}

// The game's scenery, drawn by the GPU display framework, shows where the container's
// background was, beneath the icons, which stay on top.
TEST(Demo, TheGpuLayerShowsTheGamesSceneryBeneathTheIcons) {
    testsupport::TempDir home;
    DemoRun run(home);
    const auto& container = run.demo.container();
    const rt::Point foot{kavelin::GeneralSetup::width / 2, kavelin::GeneralSetup::height - 10};
    const rt::SurfacePtr before = run.runtime.capture();
    ASSERT_TRUE(testsupport::colourAt(*before, static_cast<int>(foot.x), static_cast<int>(foot.y), demo::DemoApplication::BACKGROUND_COLOUR));

    run.tapIcon("GPU layer");
    run.frames(2);
    ASSERT_TRUE(run.demo.scenery()->engine() && run.demo.scenery()->engine()->root());
    EXPECT_EQ(container->background()->parent(), nullptr);
    const rt::SurfacePtr after = run.runtime.capture();
    const rt::SurfacePtr gpuOnly = run.demo.scenery()->engine()->drawToBitmap(after->w, after->h);
    const std::uint32_t scenery = testsupport::pixelAt(*gpuOnly, static_cast<int>(foot.x), static_cast<int>(foot.y));
    EXPECT_FALSE(testsupport::sameColour(scenery, demo::DemoApplication::BACKGROUND_COLOUR, 12));
    EXPECT_TRUE(testsupport::colourAt(*after, static_cast<int>(foot.x), static_cast<int>(foot.y), scenery));
    // An icon's own colour, in its corner away from the label, is still drawn above.
    const auto icon = run.demo.icon("GPU layer");
    const rt::Point corner = icon->localToGlobal({-demo::IconButton::SIZE / 2 + 6, -demo::IconButton::SIZE / 2 + 6});
    EXPECT_TRUE(testsupport::colourAt(*after, static_cast<int>(corner.x), static_cast<int>(corner.y), icon->colour(), 10));
    EXPECT_NE(run.demo.summary().find(" gpu=on "), std::string::npos) << run.demo.summary();
}

TEST(DemoScript, StepsRunAtTheirTimesInOrder) {
    // The lines are out of order on purpose: 900, 100, 500 must come out as tap, key, type. The
    // comment and the blank line yield no step.
    const demo::DemoScript script = demo::DemoScript::parse("# a comment\n\n900 type Ada Lovelace\n100 tap 10 20\n500 key Return\n");
    ASSERT_EQ(script.steps().size(), 3u);
    EXPECT_EQ(script.steps()[0].kind, demo::DemoScript::Step::Kind::TAP);
    EXPECT_EQ(script.steps()[0].x, 10);
    EXPECT_EQ(script.steps()[1].kind, demo::DemoScript::Step::Kind::KEY);
    EXPECT_EQ(script.steps()[2].text, "Ada Lovelace");
    EXPECT_EQ(script.lastMs(), 900);
}

TEST(DemoScript, ALineThatDoesNotParseIsNamed) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"100 tap 1", "script line 1: y must be a number not below 0, not \"\""},
        {"\n\nsoon tap 1 2", "script line 3: the time must be a number not below 0, not \"soon\""},
        {"5 jump", "script line 1: the step must be tap, key or type, not \"jump\""},
        {"5 key NoSuchKey", "script line 1: no key is named \"NoSuchKey\""},
        {"5 tap 1 2 3", "script line 1: unexpected \"3\" at the end"},
        {"5 type", "script line 1: type needs the text to type"},
    };
    for (const Case& c : cases) {
        try {
            demo::DemoScript::parse(c.script);
            ADD_FAILURE() << c.script << " parsed";
        } catch (const rt::Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
