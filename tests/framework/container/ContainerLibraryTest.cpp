#include "ContainerScene.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/Introduction.hpp"
#include "framework/display/IntroductionType.hpp"
#include "framework/display/Loading.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/LoadingUI.hpp"
#include "framework/embed/WindowButtonsUI.hpp"
#include "framework/embed/iEmbedObjects.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/Shape.hpp"
#include "runtime/TextField.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using containertest::ContainerScene;
using containertest::LibraryScene;
using kavelin::GeneralSetup;
using kavelin::KavelinContainer;
using kavelin::OS;
using Log = std::vector<std::string>;

constexpr double FADE_MS = kavelin::ContainerAlerts::FADE * 1000;

// A 400 by 480 desktop stage for a design 320 wide, so that the design's and the stage's
// widths tell apart where the window buttons go; started with the bar and the library.
struct StartedLibrary : LibraryScene {
    StartedLibrary() : LibraryScene(400, 480) { start(OS::ANDROID, 320, 480); }

    void tapOn(const rt::DisplayObject& object) {
        const rt::Rectangle box = object.getBounds(nullptr);
        app.tap(box.x + box.width / 2, box.y + box.height / 2);
    }
    const kavelin::ContainerAlerts& alerts() const { return container->alerts(); }
    int layerSize() const { return container->container()->numChildren(); }
    bool onLayer(const rt::DisplayObject& object) const { return object.parent() == container->container().get(); }
    std::string console() const { return container->console()->text()->text(); }
};

TEST(ContainerLibrary, TheLibrarysMessageAlertFadesInAtTheCentreKeepsItsTextWhileShownAndFadesOut) {
    StartedLibrary scene;
    Log calls;
    scene.container->newAlert(300, 180, "first", [&] { calls.push_back("first"); }, "Note", "Fine");
    const auto& alert = scene.container->alerts().alertUI();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(scene.onLayer(*alert));
    EXPECT_FALSE(scene.onLayer(*scene.alerts().alert())) << "the built-in one stays off";
    EXPECT_EQ(alert->alpha(), 0);
    EXPECT_EQ(alert->x(), 200) << "the device's centre";
    EXPECT_EQ(alert->y(), 240);
    EXPECT_EQ(alert->scaleX(), 1);
    EXPECT_EQ(alert->dialog(), "Note");
    EXPECT_EQ(alert->question(), "first");
    EXPECT_EQ(alert->buttonLabel(), "Fine");
    scene.app.advance(FADE_MS);
    EXPECT_EQ(alert->alpha(), 1);

    scene.container->newAlert(200, 100, "second", [&] { calls.push_back("second"); });
    EXPECT_EQ(scene.layerSize(), 1) << "no second alert stacked";
    EXPECT_EQ(alert->question(), "first") << "the alert on screen keeps its text";
    EXPECT_EQ(scene.alerts().alert()->alertText()->text(), "second") << "the built-in one takes it";

    scene.tapOn(*alert->button().face());
    EXPECT_EQ(calls, Log{"first"});
    EXPECT_FALSE(scene.alerts().alert()->asInserted);
    EXPECT_TRUE(scene.onLayer(*alert)) << "still fading out";
    scene.app.advance(FADE_MS);
    EXPECT_EQ(alert->alpha(), 0);
    EXPECT_FALSE(scene.onLayer(*alert));

    scene.container->newAlert(300, 180, "third");
    EXPECT_EQ(alert->question(), "third");
    EXPECT_EQ(alert->alpha(), 0) << "fading in anew";
    EXPECT_EQ(alert->buttonLabel(), "Ok");
    EXPECT_EQ(alert->dialog(), "Warning!");
}

TEST(ContainerLibrary, AnAlertOpenedAgainWhileFadingOutStaysShown) {
    StartedLibrary scene;
    scene.container->newAlert(300, 180, "first");
    scene.app.advance(FADE_MS);
    const auto& alert = scene.container->alerts().alertUI();
    scene.tapOn(*alert->button().face());
    scene.container->newAlert(300, 180, "again");
    scene.app.advance(FADE_MS * 3);
    EXPECT_TRUE(scene.onLayer(*alert)) << "the earlier fade-out does not take it off";
    EXPECT_EQ(alert->alpha(), 1);
    EXPECT_EQ(alert->question(), "again");
}

TEST(ContainerLibrary, TheLibrarysQuestionCallsTheAnswerOfTheButtonPressed) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        StartedLibrary scene;
        Log calls;
        scene.container->newAlertQuestion(
            300, 180, "Sure?", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); }, "Choose", "Sim",
            "Não");
        const auto& question = scene.alerts().alertQuestionUI();
        ASSERT_TRUE(scene.onLayer(*question));
        EXPECT_FALSE(scene.onLayer(*scene.alerts().alertQuestion()));
        EXPECT_EQ(question->dialog(), "Choose");
        EXPECT_EQ(question->question(), "Sure?");
        EXPECT_EQ(question->firstButtonLabel(), "Sim");
        EXPECT_EQ(question->secondButtonLabel(), "Não");
        scene.app.advance(FADE_MS);
        scene.tapOn(*(yes ? question->firstButton() : question->secondButton()).face());
        EXPECT_EQ(calls, Log{yes ? "yes" : "no"});
        EXPECT_FALSE(scene.alerts().alertQuestion()->asInserted);
        scene.app.advance(FADE_MS);
        EXPECT_EQ(scene.layerSize(), 0);
    }
}

TEST(ContainerLibrary, TheTextTypedIntoTheLibrarysTextBoxIsTheAlertBoxText) {
    StartedLibrary scene;
    bool done = false;
    scene.container->newAlertBox(300, 180, "Your name?", [&] { done = true; }, "Hello");
    const auto& box = scene.alerts().alertTextBoxUI();
    ASSERT_TRUE(scene.onLayer(*box));
    EXPECT_EQ(box->dialog(), "Hello");
    EXPECT_EQ(box->question(), "Your name?");
    EXPECT_EQ(box->initialTextLabel(), "Enter here");
    scene.app.advance(FADE_MS);
    scene.tapOn(*box->input());
    scene.app.type("Ada");
    EXPECT_EQ(scene.container->getAlertBoxText(), "Ada");
    scene.tapOn(*box->button().face());
    EXPECT_TRUE(done);
    EXPECT_EQ(scene.container->getAlertBoxText(), "Ada") << "readable after it closed";
    scene.app.advance(FADE_MS);
    EXPECT_EQ(scene.layerSize(), 0);
}

TEST(ContainerLibrary, TheWindowButtonsSitOnTheBarAndEachRunsItsWindowOperation) {
    StartedLibrary scene;
    EXPECT_TRUE(GeneralSetup::externalUIEnabled());
    const auto& buttons = scene.container->navigationWindowUI();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->parent(), scene.container.get());
    EXPECT_EQ(scene.container->getChildIndex(buttons.get()), scene.container->getChildIndex(scene.container->titleApp().get()) + 1)
        << "right above the title";
    EXPECT_EQ(buttons->scaleX(), 0.45);
    EXPECT_EQ(buttons->scaleY(), 0.45);
    EXPECT_EQ(buttons->x(), 319) << "the design width - 1";
    EXPECT_EQ(buttons->y(), 0);
    scene.app.runtime().resizeStage(500, 480);
    EXPECT_EQ(buttons->x(), 499) << "the stage width - 1";

    rt::NativeWindow& window = scene.app.runtime().nativeWindow();
    scene.tapOn(*buttons->button(kavelin::WindowButtonsUI::MAXIMIZE));
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MAXIMIZED);
    EXPECT_TRUE(scene.container->asMaximized);
    scene.tapOn(*buttons->button(kavelin::WindowButtonsUI::MAXIMIZE));
    EXPECT_EQ(window.displayState(), rt::NativeWindow::NORMAL);
    scene.tapOn(*buttons->button(kavelin::WindowButtonsUI::MINIMIZE));
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MINIMIZED);
    EXPECT_FALSE(scene.app.runtime().application().exitRequested());
    scene.tapOn(*buttons->button(kavelin::WindowButtonsUI::CLOSE));
    EXPECT_TRUE(scene.app.runtime().application().exitRequested());
    EXPECT_EQ(scene.console().rfind("Exit\n", 0), 0u) << "closed through exit()";
}

TEST(ContainerLibrary, ADoubleClickOnTheBarMaximisesThenRestores) {
    StartedLibrary scene;
    rt::NativeWindow& window = scene.app.runtime().nativeWindow();
    scene.app.tap(100, 15);
    EXPECT_EQ(window.displayState(), rt::NativeWindow::NORMAL) << "one click is not enough";
    scene.app.tap(100, 15);
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MAXIMIZED);
    scene.app.advance(1000);
    scene.app.tap(100, 15);
    scene.app.tap(100, 15);
    EXPECT_EQ(window.displayState(), rt::NativeWindow::NORMAL);
    EXPECT_FALSE(scene.container->asMaximized);
}

TEST(ContainerLibrary, AfterAnIntroductionTheWindowButtonsNeverAppear) {
    LibraryScene scene(400, 480);
    scene.container->initApp(
        OS::ANDROID, kavelin::ResolutionProperties(320, 480),
        std::make_shared<kavelin::Introduction>(
            std::vector<kavelin::Introduction::Entry>{
                {QUILL_TEST_ASSETS "/framework/intro/welcome.png", std::string(kavelin::IntroductionType::IMAGE)}},
            0x000000, 0.2),
        true);
    scene.waitForServices();
    ASSERT_NE(scene.container->navigationWindowUI(), nullptr) << "the library's buttons are made";
    for (int frame = 0; frame < 1000 && !scene.started; ++frame) scene.app.runFrames(1);
    ASSERT_TRUE(scene.started);
    EXPECT_EQ(scene.container->topBar()->parent(), scene.container.get());
    EXPECT_EQ(scene.container->navigationWindowUI()->parent(), nullptr);
    scene.app.runtime().resizeStage(500, 480);
    scene.container->startLoading();
    EXPECT_EQ(scene.container->navigationWindowUI()->parent(), nullptr);
}

TEST(ContainerLibrary, TheLoadingDisplayShowsTheLibrarysAnimationUnscaledOverAFaintBackdrop) {
    LibraryScene scene(480, 800, "480x800,touch");
    scene.start(OS::ANDROID, 320, 480);
    ASSERT_EQ(GeneralSetup::ratioScale, 1.5);
    const auto& loading = scene.container->loading();
    const auto& animation = scene.container->loadingUI();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->parent(), loading->ring().get());
    EXPECT_EQ(animation->scaleX(), 1) << "not rescaled";
    EXPECT_EQ(loading->backdrop()->alpha(), 0.4);
    EXPECT_EQ(loading->x(), 240);
    EXPECT_EQ(loading->y(), 400);
}

// Without the library's classes (its internal form, or no module) the built-in forms serve.
TEST(ContainerLibrary, WithoutTheLibrarysClassesTheBuiltInAlertsAndLoadingServe) {
    struct Case {
        const char* name;
        bool internal;
        bool withModule;
    };
    for (const Case c : {Case{"internal form", true, true}, Case{"no module", false, false}}) {
        SCOPED_TRACE(c.name);
        containertest::LibraryApplication application;
        ContainerScene scene(400, 480, std::nullopt, c.withModule ? application.home.path() : std::filesystem::path());
        scene.container->kavelinLibraryAsInternal = c.internal;
        scene.container->initApp(OS::ANDROID, kavelin::ResolutionProperties(320, 480), nullptr, true);
        if (c.internal) {
            EXPECT_TRUE(scene.started) << "the internal form answers at once";
        }
        scene.waitForStart();
        EXPECT_EQ(GeneralSetup::externalUIEnabled(), c.internal);
        EXPECT_EQ(scene.container->navigationWindowUI(), nullptr);
        EXPECT_EQ(scene.container->loadingUI(), nullptr);
        EXPECT_EQ(scene.container->loading()->ring()->numChildren(), 0) << "the ring";
        EXPECT_EQ(scene.container->loading()->backdrop()->alpha(), 1);
        scene.container->newAlert(300, 180, "built in");
        EXPECT_EQ(scene.container->alerts().alertUI(), nullptr);
        EXPECT_EQ(scene.container->alerts().alert()->parent(), scene.container->container().get());
        EXPECT_EQ(scene.container->numChildren(), 4) << "background, layer, bar and title";
    }
}

TEST(ContainerLibrary, AContainerGoneBeforeTheLibraryAnswersIsNotCalled) {
    LibraryScene scene(320, 480);
    scene.container->initApp(OS::ANDROID, kavelin::ResolutionProperties(320, 480), nullptr, true);
    ASSERT_FALSE(scene.container->container()) << "the module is read on a later turn";
    EXPECT_TRUE(kavelin::iEmbedObjects::onLoadComplete());
    scene.app.stage().removeChild(scene.container.get());
    scene.container.reset();
    EXPECT_FALSE(kavelin::iEmbedObjects::onLoadComplete());
    for (int turn = 0; turn < 100 && !kavelin::iEmbedObjects::initialized(); ++turn) {
        scene.app.runtime().waitForPosted(std::chrono::milliseconds(20));
        scene.app.turn();
    }
    EXPECT_TRUE(kavelin::iEmbedObjects::initialized());
    EXPECT_TRUE(GeneralSetup::kavelinContainer.expired());
}

TEST(ContainerLibrary, AContainerGoneBeforeTheLibraryAnswersLeavesAnotherContainersStartInPlace) {
    LibraryScene scene(320, 480);
    scene.container->initApp(OS::ANDROID, kavelin::ResolutionProperties(320, 480));
    const auto other = std::make_shared<KavelinContainer>(scene.app.runtime().stagePtr());
    scene.app.stage().addChild(other);
    bool otherStarted = false;
    other->addEventListener(kavelin::KavelinEvent::ON_INIT_APP, [&otherStarted](rt::Event&) { otherStarted = true; });
    other->initApp(OS::ANDROID, kavelin::ResolutionProperties(320, 480));
    scene.app.stage().removeChild(scene.container.get());
    scene.container.reset();
    ASSERT_TRUE(kavelin::iEmbedObjects::onLoadComplete()) << "the other container's start still waits";
    for (int turn = 0; turn < 100 && !otherStarted; ++turn) {
        scene.app.runtime().waitForPosted(std::chrono::milliseconds(20));
        scene.app.turn();
    }
    EXPECT_TRUE(otherStarted);
    EXPECT_NE(other->navigationWindowUI(), nullptr) << "with the library's classes";
}

// A desktop's full screen is its monitor, larger than the window: the device resolution is the
// window's, and what is centred goes to the window's centre, not the monitor's.
TEST(ContainerLibrary, OnADesktopTheAlertsAndTheLoadingDisplayAreCentredInTheWindow) {
    LibraryScene scene(400, 480, "1280x1024");
    scene.start(OS::ANDROID, 320, 480);
    EXPECT_EQ(*GeneralSetup::deviceResolution, kavelin::ResolutionProperties(400, 480));
    scene.container->newAlert(300, 180, "in the window");
    EXPECT_EQ(scene.container->alerts().alertUI()->x(), 200);
    EXPECT_EQ(scene.container->alerts().alertUI()->y(), 240);
    EXPECT_EQ(scene.container->loading()->x(), 200);
    EXPECT_EQ(scene.container->loading()->y(), 240);
    scene.app.runtime().resizeStage(600, 400);
    EXPECT_EQ(scene.container->alerts().alertUI()->x(), 300) << "and after a resize";
    EXPECT_EQ(scene.container->alerts().alertUI()->y(), 200);
    EXPECT_EQ(scene.container->loading()->x(), 300);
    EXPECT_EQ(*GeneralSetup::deviceResolution, kavelin::ResolutionProperties(600, 400));
}

// On a Windows start the bar moves the window, but a press on a window button is the button's.
TEST(ContainerLibrary, OnAWindowsStartTheWindowButtonsAreNoPartOfTheMoveArea) {
    LibraryScene scene(320, 480);
    scene.start(OS::WINDOWS, 320, 480);
    rt::NativeWindow& window = scene.app.runtime().nativeWindow();
    EXPECT_TRUE(window.startsMove({100, 15}));
    for (const std::string_view part :
         {kavelin::WindowButtonsUI::CLOSE, kavelin::WindowButtonsUI::MAXIMIZE, kavelin::WindowButtonsUI::MINIMIZE}) {
        SCOPED_TRACE(part);
        const rt::Rectangle box = scene.container->navigationWindowUI()->button(part)->getBounds(nullptr);
        EXPECT_FALSE(window.startsMove({box.x + box.width / 2, box.y + box.height / 2}));
    }
    const rt::Rectangle maximize =
        scene.container->navigationWindowUI()->button(kavelin::WindowButtonsUI::MAXIMIZE)->getBounds(nullptr);
    scene.app.tap(maximize.x + maximize.width / 2, maximize.y + maximize.height / 2);
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MAXIMIZED);
}

} // namespace
