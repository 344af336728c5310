// The demo played from its start to its end as a user would, with the UI library's module and
// the project's server: every service reached by a tap, every alert answered, and nothing left
// on the screen that the user did not leave there.
#include "DemoGpuScenery.hpp"
#include "DemoRun.hpp"
#include "DemoTutorial.hpp"
#include "DemoUpdates.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Loading.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonFace.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "gpu/Engine.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/TextField.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using demotest::DemoRun;

// Longer than the library alerts' fade out.
constexpr double FADE_MS = 150;

// The library's message alert on screen shows `expected` in its message; its button closes it.
void answerMessage(DemoRun& run, const std::string& expected) {
    const auto& alert = run.alerts().alertUI();
    ASSERT_TRUE(run.alerts().alert()->asInserted) << expected;
    ASSERT_EQ(alert->parent(), run.demo.container()->container().get()) << expected;
    EXPECT_NE(alert->question().find(expected), std::string::npos) << alert->question();
    run.tapCentre(*alert->button().face());
    run.runtime.advance(FADE_MS);
    run.frames(1);
    EXPECT_FALSE(run.alerts().alert()->asInserted) << expected;
    EXPECT_EQ(alert->parent(), nullptr) << expected;
}

TEST(DemoPlayThrough, EveryServiceIsReachedAndTheScreenIsLeftAsItWas) {
    testsupport::TempDir home;
    {
        DemoRun run(home, DemoRun::Server::PROJECT, DemoRun::UI::LIBRARY);
        ASSERT_TRUE(run.alerts().libraryForms()) << "the UI library's module was loaded";
        rt::Stage& stage = run.runtime.stage();
        const auto& container = run.demo.container();
        const int onStage = stage.numChildren();
        const int onContainer = container->numChildren();

        // The three kinds of alert.
        run.tapIcon("Message");
        answerMessage(run, "this is the message alert");

        run.tapIcon("Question");
        const auto& question = run.alerts().alertQuestionUI();
        ASSERT_EQ(question->parent(), container->container().get());
        run.tapCentre(*question->secondButton().face());
        run.runtime.advance(FADE_MS);
        run.frames(1);
        EXPECT_EQ(question->parent(), nullptr);

        run.tapIcon("Your name");
        const auto& box = run.alerts().alertTextBoxUI();
        ASSERT_EQ(box->parent(), container->container().get());
        run.tapCentre(*box->input());
        run.runtime.textInput("Gracee");
        run.key(SDLK_BACKSPACE);
        run.tapCentre(*box->button().face());
        run.runtime.advance(FADE_MS);
        run.frames(1);
        EXPECT_EQ(box->parent(), nullptr);
        answerMessage(run, "You typed: Grace.");
        EXPECT_EQ(run.demo.greeting()->text(), "Welcome back, Grace!");

        // The guide, page by page once taps are taken.
        run.tapIcon("Tutorial");
        const auto guide = kavelin::iTutorialContainer::tutorialScreen(demo::DemoTutorial::NAME);
        run.runtime.advance(2000);
        for (int page = 1; page <= demo::DemoTutorial::PAGES; ++page) {
            EXPECT_EQ(guide->currentFrame(), page);
            run.tapCentre(*guide);
        }
        EXPECT_EQ(guide->parent(), nullptr);
        // Its faint layer takes the taps for half a second more.
        run.runtime.advance(500);
        run.frames(1);
        EXPECT_EQ(kavelin::iTutorialContainer::block()->parent(), nullptr);

        run.tapIcon("Loading");
        EXPECT_EQ(container->loading()->parent(), container.get());
        run.runtime.advance(demo::DemoApplication::LOADING_SECONDS * 1000);
        run.frames(1);
        EXPECT_EQ(container->loading()->parent(), nullptr);

        run.tapIcon("Console");
        run.tapIcon("Device state");
        EXPECT_TRUE(container->console()->isAdded());
        EXPECT_TRUE(container->deviceState()->isShown());

        // The update: checked, then applied in its display.
        run.tapIcon("Check update");
        ASSERT_TRUE(run.framesUntil([&] { return run.alerts().alert()->asInserted; }));
        answerMessage(run, "another version than this one");
        run.tapIcon("Apply update");
        ASSERT_TRUE(run.framesUntil([&] { return run.alerts().alert()->asInserted; }));
        answerMessage(run, "Update complete!");
        EXPECT_EQ(container->updateDisplay()->root()->parent(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(kavelin::GeneralSetup::applicationFolder() / "levels.xml"));

        // The browser, closed from its toolbar.
        const auto& browser = container->browser();
        run.tapIcon("Browser");
        ASSERT_TRUE(run.framesUntil([&] { return browser->html() && !browser->parseLink(); }));
        run.tapCentre(*browser->toolbar()->getChildByName("close"));
        EXPECT_EQ(browser->parent(), nullptr);

        run.tapIcon("GPU layer");
        run.frames(1);
        EXPECT_TRUE(run.demo.scenery()->engine()->root());

        run.tapIcon("Console");
        run.tapIcon("Device state");

        // What is left: the icons on the layer; of the container's own, all but the background
        // that the GPU layer took; on the stage, what was there at the start.
        EXPECT_EQ(run.layerSize(), run.icons());
        EXPECT_EQ(container->numChildren(), onContainer - 1);
        EXPECT_EQ(container->background()->parent(), nullptr);
        EXPECT_EQ(stage.numChildren(), onStage);
        EXPECT_EQ(run.demo.summary(),
                  "messages=1 questions=1 answer=no textBoxes=1 tutorials=1 tutorialsClosed=1 name=Grace checks=1 "
                  "checked=newer applies=1 applied=done browsers=1 browsersClosed=1 loadings=1 consoles=1 "
                  "console=off deviceState=off gpu=on layer=" + std::to_string(run.icons()));
        container->exit();
    }
    DemoRun next(home, DemoRun::Server::PROJECT, DemoRun::UI::LIBRARY);
    EXPECT_EQ(next.demo.greeting()->text(), "Welcome back, Grace!");
}

} // namespace
