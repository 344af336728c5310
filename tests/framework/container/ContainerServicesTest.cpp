#include "ContainerScene.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/TextBox.hpp"
#include "runtime/File.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sound.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/TextField.hpp"
#include "runtime/URLRequest.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

using containertest::ContainerScene;
using kavelin::GeneralSetup;
using kavelin::KavelinEvent;
using kavelin::OS;

struct StartedScene : ContainerScene {
    StartedScene() : ContainerScene(320, 480) { start(OS::ANDROID, 320, 480); }

    void tap(const kavelin::Button& button) {
        const rt::Point middle = button.localToGlobal({button.areaWidth() / 2, button.areaHeight() / 2});
        app.tap(middle.x, middle.y);
    }
    int layerSize() const { return container->container()->numChildren(); }
};

TEST(ContainerAlerts, ASecondMessageWhileOneShowsChangesItInPlaceAndTheButtonClosesItThenCalls) {
    StartedScene scene;
    std::vector<std::string> calls;
    scene.container->newAlert(300, 180, "first", [&] { calls.push_back("first"); });
    scene.container->newAlert(200, 100, "second", [&] {
        calls.push_back("second");
        EXPECT_FALSE(scene.container->alerts().alert()->asInserted) << "closed before the callback";
    });
    const auto& alert = scene.container->alerts().alert();
    EXPECT_EQ(scene.layerSize(), 1) << "no second alert stacked";
    EXPECT_TRUE(alert->asInserted);
    EXPECT_EQ(alert->alertText()->text(), "second");
    EXPECT_EQ(alert->base()->x(), 60) << "the new size, centred in 320";

    scene.tap(*alert->button());
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(scene.layerSize(), 0);

    scene.container->newAlert(300, 180, "third");
    EXPECT_EQ(scene.layerSize(), 1) << "shown again once closed";
}

TEST(ContainerAlerts, AQuestionCallsTheAnswerThenClosesOnce) {
    struct Case {
        const char* name;
        bool yes;
    };
    for (const Case c : {Case{"yes", true}, Case{"no", false}}) {
        SCOPED_TRACE(c.name);
        StartedScene scene;
        std::vector<std::string> calls;
        scene.container->newAlertQuestion(300, 180, "Sure?", [&] { calls.push_back("yes"); },
                                          [&] { calls.push_back("no"); });
        const auto& question = scene.container->alerts().alertQuestion();
        EXPECT_EQ(scene.layerSize(), 1);
        scene.tap(c.yes ? *question->button() : *question->button2());
        EXPECT_EQ(calls, (std::vector<std::string>{c.yes ? "yes" : "no"}));
        EXPECT_EQ(scene.layerSize(), 0);
        EXPECT_FALSE(question->asInserted);
    }
}

TEST(ContainerAlerts, TheTextTypedIntoTheTextBoxAlertStaysReadableAfterItCloses) {
    StartedScene scene;
    bool done = false;
    scene.container->newAlertBox(300, 180, "Your name?", [&] { done = true; });
    const auto& box = scene.container->alerts().alertBox();
    const rt::Point field = box->textBox()->localToGlobal({20, 12});
    scene.app.tap(field.x, field.y);
    scene.app.type("Ada");
    scene.tap(*box->button());
    EXPECT_TRUE(done);
    EXPECT_EQ(scene.layerSize(), 0);
    EXPECT_EQ(scene.container->getAlertBoxText(), "Ada");

    scene.container->newAlertBox(300, 180, "Again?");
    EXPECT_EQ(scene.container->getAlertBoxText(), "") << "a new alert starts empty";
}

TEST(ContainerTempData, AMissingFileAnswersNoDataBeforeTheReadReturnsAndAWrittenOneItsText) {
    StartedScene scene;
    std::vector<std::string> reads;
    int writes = 0;
    scene.container->on<KavelinEvent>(KavelinEvent::TEMP_DATA_READ_COMPLETE,
                                      [&](KavelinEvent& read) { reads.push_back(read.tempData()); });
    scene.container->addEventListener(KavelinEvent::TEMP_DATA_WRITE_COMPLETE, [&](rt::Event&) { ++writes; });

    scene.container->readTempData("name.txt");
    EXPECT_EQ(reads, (std::vector<std::string>{"noData"}));

    scene.container->writeTempData("name.txt", "Zoë");
    EXPECT_EQ(writes, 1);
    scene.container->readTempData("name.txt");
    EXPECT_EQ(reads.size(), 1u) << "a file is read on a later loop turn";
    scene.app.turn();
    EXPECT_EQ(reads, (std::vector<std::string>{"noData", "Zoë"}));
}

TEST(ContainerUpdate, AnUnreadablePackageShowsItsAlertWhoseButtonEndsTheApplication) {
    StartedScene scene;
    scene.container->updateData()->readUPT("missing.upt");
    for (int i = 0; i < 4; ++i) scene.app.turn();
    const auto& alert = scene.container->alerts().alert();
    ASSERT_TRUE(alert->asInserted);
    EXPECT_EQ(alert->alertText()->text(), kavelin::UpdateData::NOT_FOUND_MESSAGE);
    EXPECT_EQ(alert->base()->width(), 302) << "300 by 180, and the outline";
    EXPECT_FALSE(scene.app.runtime().application().exitRequested());
    scene.tap(*alert->button());
    EXPECT_TRUE(scene.app.runtime().application().exitRequested());
}

TEST(ContainerLifecycle, DeactivationPausesOrEndsAndMutesTheChannelActivationRestoresIt) {
    struct Case {
        const char* name;
        bool autoExit;
    };
    for (const Case c : {Case{"pausing", false}, Case{"ending", true}}) {
        SCOPED_TRACE(c.name);
        StartedScene scene;
        rt::Sound sound;
        sound.load(rt::URLRequest("sounds/music.mp3"));
        GeneralSetup::channel = sound.play(0, 100);
        scene.container->autoExit = c.autoExit;
        std::vector<std::string> events;
        for (const std::string_view type : {KavelinEvent::PAUSED, KavelinEvent::UNPAUSED})
            scene.container->addEventListener(type, [&events, type](rt::Event&) { events.emplace_back(type); });

        rt::NativeApplication& application = scene.app.runtime().application();
        application.setActive(false);
        EXPECT_EQ(application.exitRequested(), c.autoExit);
        EXPECT_EQ(GeneralSetup::channel->soundTransform().volume, 0);
        application.setActive(true);
        EXPECT_EQ(GeneralSetup::channel->soundTransform().volume, 1);
        const std::vector<std::string> expected =
            c.autoExit ? std::vector<std::string>{"unpaused"} : std::vector<std::string>{"puased", "unpaused"};
        EXPECT_EQ(events, expected);
    }
}

std::filesystem::path tutorialStatus() { return GeneralSetup::applicationFolder() / "temp" / "tutorial.tut"; }

TEST(ContainerLifecycle, ExitSavesTheTutorialStatusFirstAndAnEndingDeactivationDoesNot) {
    {
        StartedScene scene;
        kavelin::iTutorialContainer::enabled(false);
        scene.container->exit();
        EXPECT_TRUE(scene.app.runtime().application().exitRequested());
        ASSERT_TRUE(std::filesystem::exists(tutorialStatus()));
    }
    {
        StartedScene scene;
        scene.app.runtime().application().setActive(false);
        EXPECT_TRUE(scene.app.runtime().application().exitRequested());
        EXPECT_FALSE(std::filesystem::exists(tutorialStatus()));
    }
}

TEST(ContainerLifecycle, StartUpTakesTheTutorialsOnOffStatusFromItsFile) {
    ContainerScene scene(320, 480);
    GeneralSetup::os = std::string(OS::ANDROID);
    std::filesystem::create_directories(tutorialStatus().parent_path());
    rt::File(tutorialStatus()).replaceContents(std::string_view("MA==")); // "0" in Base64
    bool enabledAtStart = false;
    rt::Scope listening;
    scene.container->addEventListener(
        KavelinEvent::ON_INIT_APP, [&](rt::Event&) { enabledAtStart = kavelin::iTutorialContainer::enabled(); },
        listening);
    scene.start(OS::ANDROID, 320, 480);
    EXPECT_TRUE(enabledAtStart) << "read on a later loop turn";
    scene.waitFor([] { return !kavelin::iTutorialContainer::enabled(); });
}

TEST(ContainerLifecycle, IdleModeAndMemoryErasingAreReadOnceAtStartUp) {
    {
        ContainerScene scene(320, 480);
        scene.container->keepAwake = true;
        scene.container->autoEraseMemory = true;
        scene.start(OS::ANDROID, 320, 480);
        rt::NativeApplication& application = scene.app.runtime().application();
        EXPECT_EQ(application.systemIdleMode(), rt::NativeApplication::KEEP_AWAKE);
        scene.app.advance(18000 * 2 + 10);
        EXPECT_EQ(application.garbageCollections(), 2);
    }
    {
        ContainerScene scene(320, 480);
        scene.start(OS::ANDROID, 320, 480);
        scene.container->keepAwake = true;
        scene.container->autoEraseMemory = true;
        scene.app.advance(18000 * 2 + 10);
        EXPECT_EQ(scene.app.runtime().application().systemIdleMode(), rt::NativeApplication::NORMAL);
        EXPECT_EQ(scene.app.runtime().application().garbageCollections(), 0);
    }
}

TEST(ContainerWindow, MaximizeOrRestoreTogglesAndMinimizeMinimizesTheWindow) {
    StartedScene scene;
    rt::NativeWindow& window = scene.app.runtime().nativeWindow();
    scene.container->maximizeOrRestore();
    EXPECT_TRUE(scene.container->asMaximized);
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MAXIMIZED);
    scene.container->maximizeOrRestore();
    EXPECT_FALSE(scene.container->asMaximized);
    EXPECT_EQ(window.displayState(), rt::NativeWindow::NORMAL);
    scene.container->minimize();
    EXPECT_EQ(window.displayState(), rt::NativeWindow::MINIMIZED);
}

TEST(ContainerWindow, WithoutTheUILibraryADoubleClickOnTheBarChangesNothing) {
    StartedScene scene;
    scene.app.tap(100, 15);
    scene.app.tap(100, 15);
    EXPECT_EQ(scene.app.runtime().nativeWindow().displayState(), rt::NativeWindow::NORMAL);
    EXPECT_FALSE(scene.container->asMaximized);
}

TEST(ContainerInput, MultiTouchOnATouchDeviceSwitchesToTouchPointEvents) {
    struct Case {
        const char* name;
        std::optional<std::string_view> device;
        bool multiTouch;
        rt::TouchInputMode mode;
    };
    const Case cases[] = {
        {"touch phone asking", "320x480,touch", true, rt::TouchInputMode::TOUCH_POINT},
        {"desktop asking", std::nullopt, true, rt::TouchInputMode::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerScene scene(320, 480, c.device);
        GeneralSetup::multiTouch = c.multiTouch;
        scene.start(OS::ANDROID, 320, 480);
        EXPECT_EQ(scene.app.runtime().nativePointer().inputMode(), c.mode);
    }
}

} // namespace
