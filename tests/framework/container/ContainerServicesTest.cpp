#include "ContainerScene.hpp"
#include "framework/container/UpdateAlerts.hpp"
#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Loading.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/graphics/GpuLayer.hpp"
#include "framework/graphics/View3DEnginer.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/Text.hpp"
#include "framework/ui/TextBox.hpp"
#include "runtime/Error.hpp"
#include "runtime/File.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sound.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/TextField.hpp"
#include "runtime/URLRequest.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <string>
#include <utility>
#include <vector>

namespace {

using containertest::ContainerScene;
using kavelin::GeneralSetup;
using kavelin::KavelinContainer;
using kavelin::KavelinEvent;
using kavelin::OS;

struct StartedScene : ContainerScene {
    StartedScene() : ContainerScene(320, 480) { start(OS::ANDROID, 320, 480); }

    void tap(const kavelin::Button& button) {
        const rt::Point middle = button.localToGlobal({button.areaWidth() / 2, button.areaHeight() / 2});
        app.tap(middle.x, middle.y);
    }
    int layerSize() const { return container->container()->numChildren(); }
    std::string console() const { return container->console()->text()->text(); }
    int indexOf(const std::shared_ptr<rt::DisplayObject>& child) const {
        return child->parent() == container.get() ? container->getChildIndex(child.get()) : -1;
    }
};

TEST(ContainerAlerts, ASecondMessageWhileOneShowsChangesItInPlaceAndTheButtonClosesItThenCalls) {
    StartedScene scene;
    std::vector<std::string> calls;
    scene.container->newAlert(300, 180, "first", [&] { calls.push_back("first"); });
    // Replaces the text, size and callback of the alert already open; "first" must never be
    // recorded. The new base lies at (320 - 200) / 2 = 60.
    scene.container->newAlert(200, 100, "second", [&] {
        calls.push_back("second");
        // Checked inside the callback because the order matters: the alert has to be closed by
        // then, so that a callback finds the layer free.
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
        // Both answers write to one list, so a single entry also proves that the other callback
        // did not run.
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
    // A point just inside the text box; the tap goes there first so that the typed text has a
    // field to land in.
    const rt::Point field = box->textBox()->localToGlobal({20, 12});
    scene.app.tap(field.x, field.y);
    scene.app.type("Ada");
    scene.tap(*box->button());
    EXPECT_TRUE(done);
    EXPECT_EQ(scene.layerSize(), 0);
    // The text is read after closing and lasts until the next text box alert is made, which clears
    // it.
    EXPECT_EQ(scene.container->getAlertBoxText(), "Ada");

    scene.container->newAlertBox(300, 180, "Again?");
    EXPECT_EQ(scene.container->getAlertBoxText(), "") << "a new alert starts empty";
}

TEST(ContainerTempData, AMissingFileAnswersNoDataBeforeTheReadReturnsAndAWrittenOneItsText) {
    StartedScene scene;
    std::vector<std::string> reads;
    int writes = 0;
    // Registered before the first read, because for a missing file the event is raised while
    // readTempData is still running.
    scene.container->on<KavelinEvent>(KavelinEvent::TEMP_DATA_READ_COMPLETE,
                                      [&](KavelinEvent& read) { reads.push_back(read.tempData()); });
    scene.container->addEventListener(KavelinEvent::TEMP_DATA_WRITE_COMPLETE, [&](rt::Event&) { ++writes; });

    scene.container->readTempData("name.txt");
    EXPECT_EQ(reads, (std::vector<std::string>{"noData"}));

    scene.container->writeTempData("name.txt", "Zoë");
    // The write has finished, and its event has been raised, by the time the call returns.
    EXPECT_EQ(writes, 1);
    scene.container->readTempData("name.txt");
    // Still one entry, the "noData" from before: an existing file answers later than a missing
    // one, so callers must not count on either timing.
    EXPECT_EQ(reads.size(), 1u) << "a file is read on a later loop turn";
    scene.app.turn();
    EXPECT_EQ(reads, (std::vector<std::string>{"noData", "Zoë"}));
}

TEST(ContainerUpdate, AnUnreadablePackageShowsItsAlertWhoseButtonEndsTheApplication) {
    StartedScene scene;
    scene.container->updateData()->readUPT("missing.upt");
    // The failure is reported over later loop turns, so the alert is looked for only after these.
    for (int i = 0; i < 4; ++i) scene.app.turn();
    const auto& alert = scene.container->alerts().alert();
    // Ends the test if no alert is up, since the steps below read its text and tap its button.
    ASSERT_TRUE(alert->asInserted);
    EXPECT_EQ(alert->alertText()->text(), kavelin::UpdateData::NOT_FOUND_MESSAGE);
    EXPECT_EQ(alert->base()->width(), 302) << "300 by 180, and the outline";
    // Showing the message does not end the application; the tap on its button does.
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
        // The container finds the sound through this class-wide channel, and mutes and restores it
        // there.
        GeneralSetup::channel = sound.play(0, 100);
        scene.container->autoExit = c.autoExit;
        std::vector<std::string> events;
        // The type is captured by value because the loop variable is gone when the event arrives;
        // the list is captured by reference so that the entries reach the test.
        for (const std::string_view type : {KavelinEvent::PAUSED, KavelinEvent::UNPAUSED})
            scene.container->addEventListener(type, [&events, type](rt::Event&) { events.emplace_back(type); });

        rt::NativeApplication& application = scene.app.runtime().application();
        application.setActive(false);
        EXPECT_EQ(application.exitRequested(), c.autoExit);
        EXPECT_EQ(GeneralSetup::channel->soundTransform().volume, 0);
        application.setActive(true);
        EXPECT_EQ(GeneralSetup::channel->soundTransform().volume, 1);
        // An ending deactivation raises no pause event, yet a later activation still raises the
        // unpause event and restores the volume.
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
        EXPECT_EQ(scene.console(), "Exit\n");
        ASSERT_TRUE(std::filesystem::exists(tutorialStatus()));
    }
    {
        StartedScene scene;
        scene.app.runtime().application().setActive(false);
        EXPECT_TRUE(scene.app.runtime().application().exitRequested());
        EXPECT_FALSE(std::filesystem::exists(tutorialStatus()));
        EXPECT_EQ(scene.console(), "") << "nothing printed";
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
        // Two periods of 18000 ms and 10 ms to spare give exactly two collections.
        scene.app.advance(18000 * 2 + 10);
        EXPECT_EQ(application.garbageCollections(), 2);
    }
    {
        ContainerScene scene(320, 480);
        scene.start(OS::ANDROID, 320, 480);
        // Set after the start, both come too late: the idle mode stays normal and the same 36010
        // ms bring no collection.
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
    // The container's flag and the window's state are checked together because they have to change
    // together.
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
    // Two taps at one point, inside the 30-point bar, with no time advanced between them.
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
        // Has to precede the start, which chooses the input mode. On a desktop the request has no
        // effect.
        GeneralSetup::multiTouch = c.multiTouch;
        scene.start(OS::ANDROID, 320, 480);
        EXPECT_EQ(scene.app.runtime().nativePointer().inputMode(), c.mode);
    }
}

TEST(ContainerLoading, StartsOnceUnderTheBarAndTitleAndStopsOnce) {
    StartedScene scene;
    const std::shared_ptr<kavelin::Loading>& loading = scene.container->loading();
    scene.container->stopLoading();
    EXPECT_EQ(loading->parent(), nullptr) << "a stop while stopped does nothing";
    scene.container->startLoading();
    scene.container->startLoading();
    EXPECT_TRUE(loading->simulationOn());
    EXPECT_EQ(scene.container->numChildren(), 5) << "background, layer, one loading display, bar, title";
    EXPECT_GT(scene.indexOf(loading), scene.indexOf(scene.container->container()));
    EXPECT_EQ(scene.indexOf(scene.container->topBar()), scene.indexOf(loading) + 1);
    EXPECT_EQ(scene.indexOf(scene.container->titleApp()), scene.indexOf(loading) + 2);
    scene.container->stopLoading();
    EXPECT_FALSE(loading->simulationOn());
    EXPECT_EQ(loading->parent(), nullptr);
    EXPECT_EQ(scene.container->numChildren(), 4);
}

TEST(ContainerLoading, WithoutTheBarItGoesOnTop) {
    ContainerScene scene(320, 480);
    scene.start(OS::ANDROID, 320, 480, false);
    scene.container->startLoading();
    EXPECT_EQ(scene.container->getChildAt(scene.container->numChildren() - 1), scene.container->loading());
    EXPECT_EQ(scene.container->topBar()->parent(), nullptr);
}

TEST(ContainerLoading, IsCentredOnTheDeviceAndFollowsResizes) {
    StartedScene scene;
    const std::shared_ptr<kavelin::Loading>& loading = scene.container->loading();
    EXPECT_EQ(loading->x(), 160);
    EXPECT_EQ(loading->y(), 240);
    scene.app.runtime().resizeStage(600, 400);
    EXPECT_EQ(loading->x(), 300);
    EXPECT_EQ(loading->y(), 200);
    const rt::Rectangle backdrop = loading->backdrop()->getBounds(nullptr);
    EXPECT_EQ(backdrop.x, 0);
    EXPECT_EQ(backdrop.y, 0);
    EXPECT_EQ(backdrop.width, 600) << "redrawn over the new screen";
    EXPECT_EQ(backdrop.height, 400);
}

TEST(ContainerLoading, TheApplicationsAnimationTakesTheRingsPlaceAndNoneIsRefused) {
    ContainerScene scene(480, 800, "480x800,touch");
    scene.start(OS::ANDROID, 320, 480);
    const std::shared_ptr<kavelin::Loading>& loading = scene.container->loading();
    EXPECT_THROW(scene.container->newLoadingDisplay(nullptr), rt::Error);
    scene.container->startLoading();
    scene.app.runFrames(1);
    EXPECT_EQ(loading->ring()->rotation(), 6) << "the ring still turns";

    const auto animation = std::make_shared<rt::MovieClip>();
    scene.container->newLoadingDisplay(animation);
    EXPECT_EQ(animation->parent(), loading->ring().get());
    EXPECT_EQ(animation->scaleX(), 1.5) << "rescaled by default";
    EXPECT_EQ(loading->backdrop()->alpha(), 1);
}

TEST(ContainerServices, AreRefusedBeforeStartUp) {
    ContainerScene scene(320, 480);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"startLoading", [&] { scene.container->startLoading(); }},
        {"stopLoading", [&] { scene.container->stopLoading(); }},
        {"enableConsole", [&] { scene.container->enableConsole(); }},
        {"enableDeviceState", [&] { scene.container->enableDeviceState(); }},
        {"newAlert", [&] { scene.container->newAlert(300, 180, "early"); }},
        {"readTempData", [&] { scene.container->readTempData("name.txt"); }},
        {"writeTempData", [&] { scene.container->writeTempData("name.txt", "early"); }},
        {"initBrowser", [&] { scene.container->initBrowser(); }},
        {"getURL", [&] { scene.container->getURL("https://127.0.0.1:9/"); }},
        {"startUpdateData",
         [&] { scene.container->startUpdateData("Secret", kavelin::ServerDirectory("https://127.0.0.1:9/app.upt")); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), rt::Error);
    }
    scene.container->print("nowhere to go");
    scene.container->exit();
    EXPECT_TRUE(scene.app.runtime().application().exitRequested()) << "an early exit still ends the application";
    EXPECT_FALSE(std::filesystem::exists(tutorialStatus()));
}

TEST(ContainerConsole, PrintJoinsItsValuesWithSingleBlanks) {
    StartedScene scene;
    struct Case {
        const char* name;
        std::function<void()> print;
        const char* line;
    };
    const Case cases[] = {
        {"number, letter, boolean", [&] { scene.container->print(1, "a", true); }, "1 a true"},
        {"fraction and text", [&] { scene.container->print(0.5, std::string("b c"), false); }, "0.5 b c false"},
        {"one value", [&] { scene.container->print("alone"); }, "alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.print();
        EXPECT_EQ(scene.console().substr(0, scene.console().find('\n')), c.line);
    }
}

TEST(ContainerConsole, IsShownAndHiddenOnTopOfTheContainer) {
    StartedScene scene;
    kavelin::Console& console = *scene.container->console();
    EXPECT_FALSE(console.isAdded());
    scene.container->enableConsole();
    scene.container->enableConsole();
    EXPECT_EQ(scene.container->numChildren(), 6) << "background, layer, bar, title, band, text";
    EXPECT_EQ(scene.indexOf(console.band()), 4);
    EXPECT_EQ(scene.indexOf(console.text()), 5);
    scene.container->desableConsole();
    EXPECT_FALSE(console.isAdded());
    EXPECT_EQ(console.band()->parent(), nullptr);
    EXPECT_EQ(scene.container->numChildren(), 4);
}

TEST(ContainerConsole, AnIOSStartPrintsItsNoticeAndOthersNothing) {
    for (const std::string_view os : {OS::IOS, OS::ANDROID, OS::WINDOWS}) {
        SCOPED_TRACE(os);
        ContainerScene scene(320, 480);
        scene.start(os, 320, 480);
        const std::string printed = scene.container->console()->text()->text();
        if (os == OS::IOS) {
            EXPECT_EQ(printed, std::string(KavelinContainer::IOS_NOTICE) + "\n");
            EXPECT_EQ(printed.rfind("O tipo de sistema que está sendo trabalhado é iOS.", 0), 0u);
        } else {
            EXPECT_EQ(printed, "");
        }
    }
}

TEST(ContainerDeviceState, IsShownAndHiddenOnTopOfTheContainer) {
    StartedScene scene;
    kavelin::DeviceState& state = *scene.container->deviceState();
    scene.container->enableDeviceState();
    EXPECT_TRUE(state.isShown());
    EXPECT_EQ(scene.indexOf(state.panel()), scene.container->numChildren() - 1);
    scene.app.runFrames(2);
    EXPECT_GT(state.fps(), 0u) << "updated every frame";
    scene.container->desableDeviceState();
    EXPECT_FALSE(state.isShown());
    EXPECT_EQ(state.panel()->parent(), nullptr);
}

TEST(ContainerGpuLayers, TheGpuLayerPrintsItsNoticeThroughTheContainerAndTakesTheBackgroundAway) {
    StartedScene scene;
    kavelin::GpuLayer& layer = *scene.container->gpuLayer();
    ASSERT_NE(scene.container->view3dEnginer(), nullptr);
    const auto child = std::make_shared<rt::Sprite>();
    layer.addKavelinChild(child);
    EXPECT_EQ(child->parent(), &scene.app.stage());
    EXPECT_EQ(scene.console(), std::string(kavelin::GpuLayer::NOTICE) + "\n");
    layer.initialize();
    EXPECT_EQ(scene.container->background()->parent(), nullptr);

    const auto object = std::make_shared<rt::Sprite>();
    scene.container->view3dEnginer()->addKavelinChild(object);
    EXPECT_EQ(object->parent(), scene.container->container().get());
}

// An update package's failures go to the alert and, all but a field read too early, to the
// console; the button ends the application when it cannot go on.
TEST(ContainerUpdate, EachPackageFailureIsAlertedAndPrinted) {
    testsupport::TempDir files;
    files.write("local.upt", kavelin::iCryptoBase64::encode(
                                 "version=1&appName=Notes&imageApp=pic.png&files=a.xml&description=New&password=Secret"));
    const std::string local = (files / "local.upt").string();
    const std::string missing = (files / "missing.upt").string();
    struct Case {
        const char* name;
        std::function<void(kavelin::UpdateData&)> act;
        std::string_view message;
        bool printed;
        bool endsApplication;
    };
    const Case cases[] = {
        {"unreadable package", [&](kavelin::UpdateData& data) { data.readUPT(missing); },
         kavelin::UpdateData::NOT_FOUND_MESSAGE, true, true},
        {"unreadable server package",
         [&](kavelin::UpdateData& data) { data.verifyUpdate(kavelin::ServerDirectory(missing), rt::File(local)); },
         kavelin::UpdateData::REMOTE_NOT_FOUND_MESSAGE, true, false},
        {"wrong password", [&](kavelin::UpdateData& data) { data.update("secret", kavelin::ServerDirectory(local)); },
         kavelin::UpdateData::PASSWORD_MESSAGE, true, true},
        {"field before any package",
         [](kavelin::UpdateData& data) { EXPECT_EQ(data.version(), "null"); },
         kavelin::UpdateAlerts::NOT_READ_MESSAGE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedScene scene;
        c.act(*scene.container->updateData());
        scene.waitFor([&] { return scene.container->alerts().alert()->asInserted; });
        const auto& alert = scene.container->alerts().alert();
        EXPECT_EQ(alert->alertText()->text(), c.message);
        EXPECT_EQ(scene.console(), c.printed ? std::string(c.message) + "\n" : std::string());
        scene.tap(*alert->button());
        EXPECT_FALSE(alert->asInserted);
        EXPECT_EQ(scene.app.runtime().application().exitRequested(), c.endsApplication);
    }
}

} // namespace
