/*
 * Checks the application-wide settings: title and version from the descriptor, the folder chosen
 * by the system tag, the frame rate presets and the server addresses. These settings are static
 * and outlive a runtime, so a value written in one scope can be seen in the next; the title test
 * relies on this, and the address test puts its value back. The stage is held weakly, so it has to
 * be given again for each runtime before a preset can act on it.
 */
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kavelin::GeneralSetup;
using kavelin::OS;

// The id that the path expectations carry for an application started without a directory of its
// own.
constexpr const char* GAME_ID = "net.quillmarsh.game";

// An application directory whose descriptor names `id`.
std::filesystem::path applicationNamed(const testsupport::TempDir& dir, const std::string& id) {
    // The descriptor lies in a folder called after the id, so one temporary directory can hold
    // several applications. Its rate of 24 differs from those of the four presets, which makes a
    // change of pace visible.
    dir.write(id + "/application.xml", "<application><id>" + id +
                                           "</id><versionNumber>2.5.0</versionNumber><frameRate>24</frameRate>"
                                           "<designWidth>320</designWidth><designHeight>480</designHeight></application>");
    return dir / id;
}

TEST(GeneralSetup, TheTitleIsTheDescriptorsIdUntilOneIsWritten) {
    testsupport::TempDir apps;
    {
        testsupport::Headless app({.applicationDirectory = applicationNamed(apps, "org.example.first")});
        EXPECT_EQ(GeneralSetup::titleApp(), "org.example.first");
        EXPECT_EQ(GeneralSetup::app_version(), "2.5.0");
    }
    {
        // Read anew: another application's descriptor gives its own id.
        testsupport::Headless app({.applicationDirectory = applicationNamed(apps, "org.example.second")});
        EXPECT_EQ(GeneralSetup::titleApp(), "org.example.second");
        // From here on the written title wins over any descriptor. It also outlives this runtime,
        // as the read under the next one shows.
        GeneralSetup::titleApp("My Application");
        EXPECT_EQ(GeneralSetup::titleApp(), "My Application");
    }
    testsupport::Headless app;
    EXPECT_EQ(GeneralSetup::titleApp(), "My Application");
}

TEST(GeneralSetup, TheApplicationPathFollowsTheSystemTagAndNeverPointsAtTheRoot) {
    testsupport::Headless app;
    const auto user = app.runtime().directories().user;
    const auto storage = app.runtime().directories().storage;
    struct Case {
        std::string os;
        std::string path;
        std::filesystem::path folder;
    };
    // Android and BlackBerry share one layout under the user folder, and iOS has a shorter one.
    // For the other tags, the empty one included, the path is empty; joined to the user folder it
    // would name that whole folder, so the storage folder is answered instead.
    const std::vector<Case> cases = {
        {std::string(OS::ANDROID), std::string("Android/data/") + GAME_ID, user / "Android/data" / GAME_ID},
        {std::string(OS::BLACK_BERRY), std::string("Android/data/") + GAME_ID, user / "Android/data" / GAME_ID},
        {std::string(OS::IOS), std::string("data/") + GAME_ID, user / "data" / GAME_ID},
        {std::string(OS::WINDOWS), "", storage},
        {"", "", storage},
        {"os_Other", "", storage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        GeneralSetup::os = c.os;
        EXPECT_EQ(GeneralSetup::app_path(), c.path);
        EXPECT_EQ(GeneralSetup::applicationFolder(), c.folder);
        // The folder has to lie below the test's temporary home, whatever the tag.
        EXPECT_TRUE(GeneralSetup::applicationFolder().string().starts_with(app.home().path().string()));
    }
}

TEST(GeneralSetup, TheFrameRatePresetsPaceTheStage) {
    struct Case {
        const char* name;
        // The presets take no arguments and need no object, so a plain function pointer can hold
        // them.
        void (*preset)();
        int framesPerSecond;
    };
    const std::vector<Case> cases = {
        {"MINIMUN_FPS", GeneralSetup::MINIMUN_FPS, 10},
        {"MEDIUM_FPS", GeneralSetup::MEDIUM_FPS, 15},
        {"MAXIMUM_FPS", GeneralSetup::MAXIMUM_FPS, 30},
        {"THREED_FPS", GeneralSetup::THREED_FPS, 60},
    };
    testsupport::TempDir apps;
    const auto paced = applicationNamed(apps, "org.example.paced"); // 24 frames per second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Headless app({.applicationDirectory = paced});
        // Given anew for each runtime, because the pointer does not keep the previous stage alive.
        GeneralSetup::container = app.runtime().stagePtr();
        std::vector<rt::Micros> frames;
        app.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { frames.push_back(app.runtime().now()); });
        // Two frames at the descriptor's rate come first, so that the step before the change can
        // be measured: 1,000,000 / 24 gives 41,667 microseconds.
        app.runFrames(2);
        c.preset();
        EXPECT_EQ(app.stage().frameRate(), c.framesPerSecond);
        app.runFrames(3);
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(frames[1] - frames[0], 41667);
        // The new pace counts from the last frame before the preset, and each time is rounded from
        // that start, so rounding errors do not add up. At 30 frames per second the offsets are
        // 33,333, 66,667 and 100,000 microseconds.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(frames[1 + i] - frames[1], std::llround(i * 1e6 / c.framesPerSecond));
    }
}

TEST(GeneralSetup, APresetWithoutAStageDoesNothing) {
    {
        testsupport::Headless app;
        GeneralSetup::container = app.runtime().stagePtr();
    }
    EXPECT_TRUE(GeneralSetup::container.expired()); // the stage went with its runtime
    testsupport::Headless app;
    GeneralSetup::MINIMUN_FPS();
    // The preset would have set 10. The new stage was never given to the container, so it keeps
    // the 60 it started with.
    EXPECT_EQ(app.stage().frameRate(), 60);
}

} // namespace

namespace {

TEST(GeneralSetup, TheServerAddressesDefaultToTheAssetServerAndCanBePointedElsewhere) {
    using kavelin::GeneralSetup;
    EXPECT_EQ(GeneralSetup::INITIAL_PAGE_WEB, "https://127.0.0.1:8443/index.html");
    EXPECT_EQ(GeneralSetup::BROWSER_DISPLAY, "https://127.0.0.1:8443/api/Kavelin/ide/iAppBrowser.xml");
    EXPECT_EQ(GeneralSetup::UPDATE_DATA_DISPLAY, "https://127.0.0.1:8443/api/Kavelin/ide/iUpdateData.xml");
    GeneralSetup::useModuleServer("https://127.0.0.1:40001");
    EXPECT_EQ(GeneralSetup::INITIAL_PAGE_WEB, "https://127.0.0.1:40001/index.html");
    EXPECT_EQ(GeneralSetup::BROWSER_DISPLAY, "https://127.0.0.1:40001/api/Kavelin/ide/iAppBrowser.xml");
    EXPECT_EQ(GeneralSetup::UPDATE_DATA_DISPLAY, "https://127.0.0.1:40001/api/Kavelin/ide/iUpdateData.xml");
    // The addresses are static, so the default is put back for whatever runs later in this
    // process.
    GeneralSetup::useModuleServer(GeneralSetup::MODULE_SERVER);
}

} // namespace
