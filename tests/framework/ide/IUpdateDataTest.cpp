#include "framework/container/KavelinContainer.hpp"
#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/events/LoadersEvent.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/ide/OutIDE.hpp"
#include "framework/loaders/ContentLoader.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/TextField.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/Pixels.hpp"
#include "support/RunUntil.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using kavelin::GeneralSetup;
using kavelin::IUpdateData;
using kavelin::OutIDE;
using kavelin::ServerDirectory;
using testsupport::HttpsServer;
using namespace std::chrono_literals;

const std::filesystem::path SERVED = QUILL_TEST_ASSETS "/framework/server";
const std::string MODULE_PATH = "/api/Kavelin/ide/iUpdateData.xml";
// Both the body the server sends and the content expected in the stored file.
const std::string PICTURE = testsupport::readFile(QUILL_TEST_ASSETS "/framework/intro/welcome.png");
// The picture's ring, and the module's track under the progress bar.
constexpr std::uint32_t PICTURE_RING = 0xFFBB33;
constexpr std::uint32_t TRACK = 0x24415F;

// A server with the project's module, a package of two small files and a large one, its picture,
// and an application with its descriptor, started in its container on a 320 by 480 stage.
class UpdateScene {
public:
    explicit UpdateScene(const std::string& password = "Secret") : app(options(apps)) {
        server.serveFolder(SERVED);
        server.serve("/updates/pic.png", PICTURE);
        server.serve("/updates/a.xml", "<a/>");
        server.serve("/updates/b/c.png", PICTURE);
        server.serve("/updates/notes.upt", package("2", "Notes", password));
        GeneralSetup::UPDATE_DATA_DISPLAY = server.url(MODULE_PATH);
        app.runtime().resizeStage(320, 480);
        app.stage().addChild(container);
        container->initApp(kavelin::OS::ANDROID, kavelin::ResolutionProperties(320, 480));
        // The services are made once the UI library has answered, on a later loop turn.
        testsupport::runUntil(app, [this] { return container->container() != nullptr; });
        display.callUpdateComplete = [this] { ++completions; };
        display.callUpdateError = [this] { ++errors; };
        display.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR,
                                     [this](rt::IOErrorEvent& error) { faults.push_back(error.text); });
    }
    ~UpdateScene() { GeneralSetup::UPDATE_DATA_DISPLAY.clear(); }

    // A package is the Base64 form of key=value pairs joined by &, with the file addresses
    // separated by commas. For version 3 and the name Notes Plus the plain text begins
    // "version=3&appName=Notes Plus&imageApp=", and the display titles it "Notes Plus - v3". A
    // value must not contain &, nor a file address a comma, since they separate the parts.
    std::string package(const std::string& version, const std::string& name, const std::string& password = "Secret") {
        return kavelin::iCryptoBase64::encode("version=" + version + "&appName=" + name + "&imageApp=" +
                                               server.url("/updates/pic.png") + "&files=" + server.url("/updates/a.xml") +
                                               "," + server.url("/updates/b/c.png") +
                                               "&description=Faster saves and a new level.&password=" + password);
    }
    // Only begins the update; the caller runs frames with runUntil to see it proceed.
    void start(const std::string& password = "Secret", const std::string& path = "/updates/notes.upt") {
        display.initUpdateData(password, ServerDirectory(server.url(path)));
    }
    void runUntil(const std::function<bool()>& done) { testsupport::runUntil(app, done); }
    const kavelin::AlertDisplay& alert() const { return *container->alerts().alert(); }
    // The text alone is not enough, since an alert that is not inserted may still carry it.
    bool alertShows(std::string_view text) const {
        return alert().asInserted && alert().alertText()->text() == text;
    }
    // Goes through real input: the middle of the button, in the button's own coordinates, is
    // turned into stage coordinates and tapped. The alert must be showing, so callers wait for
    // alertShows first.
    void answerAlert() {
        const kavelin::Button& button = *alert().button();
        const rt::Point middle = button.localToGlobal({button.areaWidth() / 2, button.areaHeight() / 2});
        app.tap(middle.x, middle.y);
    }
    // False rather than a crash while the display has no root yet, which lets runUntil poll it
    // from the start.
    bool onLayer() const { return display.root() && display.root()->parent() == container->container().get(); }
    rt::TextField& text(std::string_view path) const;
    // Counts exact matches of the request target; each comparison adds 0 or 1.
    std::size_t requestsFor(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& r : server.received()) count += r.target == path;
        return count;
    }
    // Where the package's files are stored: the path ends in the application's id, which comes
    // from the descriptor written by options.
    std::filesystem::path folder() {
        return app.runtime().directories().user / ("Android/data/" + app.runtime().descriptor().id);
    }

    // Static because it runs while the members are still being initialised: the descriptor must be
    // on disk before the application is constructed from these options.
    static testsupport::Headless::Options options(const testsupport::TempDir& apps) {
        apps.write("app/application.xml", testsupport::readFile(std::filesystem::path(QUILL_TEST_APP_DIR) / "application.xml"));
        testsupport::Headless::Options options;
        options.http = HttpsServer::clientSettings();
        options.applicationDirectory = apps / "app";
        return options;
    }

    // The order of these members matters. The application's options write into apps, the container
    // takes the application's stage, and the display comes after the holder it looks up.
    // Destruction runs in reverse, so the display goes first and the server last.
    HttpsServer server;
    testsupport::TempDir apps;
    testsupport::Headless app;
    std::shared_ptr<kavelin::KavelinContainer> container =
        std::make_shared<kavelin::KavelinContainer>(app.runtime().stagePtr());
    // Keeps the holder alive for the scene, since the settings refer to it without owning it.
    std::shared_ptr<OutIDE> holder = OutIDE::create();
    IUpdateData display;
    int completions = 0;
    int errors = 0;
    std::vector<std::string> faults;
};

// Walks a dotted path of child names from the display's root: "loading.lodNum" takes the child
// "loading", then its child "lodNum". Without a dot left, find gives npos, substr takes the whole
// remainder and the loop ends. The root must exist and each name on the way must be a container; a
// last part that is no text field throws std::bad_cast.
rt::TextField& UpdateScene::text(std::string_view path) const {
    std::shared_ptr<rt::DisplayObject> part = display.root();
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        part = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part)->getChildByName(rest.substr(0, dot));
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return dynamic_cast<rt::TextField&>(*part);
}

TEST(IUpdateData, AnUpdateIsShownAppliedWithItsProgressStoredAndClosedByItsAlert) {
    UpdateScene scene;
    // The large file is held halfway until the picture is taken.
    const std::string large(200000, 'x');
    scene.server.hold("/updates/large.bin", large, large.size() / 2);
    scene.server.serve("/updates/notes.upt",
                       kavelin::iCryptoBase64::encode(
                           "version=2&appName=Notes&imageApp=" + scene.server.url("/updates/pic.png") + "&files=" +
                           scene.server.url("/updates/a.xml") + "," + scene.server.url("/updates/b/c.png") + "," +
                           scene.server.url("/updates/large.bin") +
                           "&description=Faster saves and a new level.&password=Secret"));
    int charges = 0;
    scene.display.addEventListener(kavelin::LoadersEvent::CHARGE_COMPLETE, [&charges](rt::Event&) { ++charges; });
    scene.start();
    // Until the download stands halfway, held there by the large file (before every file has
    // told its size, the sizes known may add up to 100 %).
    const auto percentShown = [&] { return std::stoi(scene.text("loading.lodNum").text()); };
    scene.runUntil([&] { return scene.display.root() && percentShown() >= 40 && percentShown() < 100; });
    const int percent = percentShown();
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(scene.onLayer());
    EXPECT_EQ(scene.text("title").text(), "Notes - v2");
    EXPECT_EQ(scene.text("description").text(), "Faster saves and a new level.");
    auto barra = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scene.display.root()->getChildByName("loading"))
                     ->getChildByName("barra");
    EXPECT_DOUBLE_EQ(barra->scaleX(), percent / 100.0);
    scene.app.runFrames(1);
    std::filesystem::create_directories("framework-pictures");
    scene.app.screenshot("framework-pictures/update-display.png");
    const rt::SurfacePtr picture = scene.app.capture();
    // The first half of the large file may still be arriving: the picture shows this frame's.
    const int drawnPercent = percentShown();
    // The package's picture fitted into the round mask: its yellow ring inside, the module's
    // white frame just outside the mask where the unmasked picture would lie.
    EXPECT_GT(testsupport::countColour(*picture, {130, 85, 60, 55}, PICTURE_RING, 40), 40);
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, 160, 73), 0xE8EBEE, 24));
    // The bar filled to the percentage shown, the track beyond it.
    const int filled = 40 + 240 * drawnPercent / 100;
    EXPECT_FALSE(testsupport::sameColour(testsupport::pixelAt(*picture, filled - 4, 389), TRACK, 12));
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, filled + 4, 389), TRACK, 12));

    scene.server.release("/updates/large.bin");
    scene.runUntil([&] { return scene.alertShows(IUpdateData::COMPLETE_MESSAGE); });
    EXPECT_EQ(scene.text("loading.lodNum").text(), "100%");
    EXPECT_DOUBLE_EQ(barra->scaleX(), 1);
    EXPECT_EQ(testsupport::readFile(scene.folder() / "a.xml"), "<a/>");
    EXPECT_EQ(testsupport::readFile(scene.folder() / "c.png"), PICTURE);
    EXPECT_EQ(testsupport::readFile(scene.folder() / "large.bin"), large);
    EXPECT_EQ(scene.completions, 0) << "not before the alert is answered";
    scene.answerAlert();
    EXPECT_FALSE(scene.onLayer());
    EXPECT_EQ(scene.completions, 1);
    EXPECT_EQ(scene.errors, 0);
}

TEST(IUpdateData, EachFailureEndsInTheErrorAlertWithNothingStored) {
    HttpsServer untrusted(HttpsServer::Certificate::UNTRUSTED);
    untrusted.serveFolder(SERVED);
    struct Case {
        const char* what;
        std::function<void(UpdateScene&)> arrange;
        std::string password;
        bool fault; // an error event names the cause
    };
    const Case cases[] = {
        {"a wrong password", [](UpdateScene&) {}, "secret", false},
        {"a missing picture", [](UpdateScene& s) { s.server.fault("/updates/pic.png", HttpsServer::Fault::NOT_FOUND); },
         "Secret", true},
        {"a module that lacks a part",
         [](UpdateScene& s) {
             std::string module = testsupport::readFile(SERVED / "api/Kavelin/ide/iUpdateData.xml");
             module.replace(module.find("name=\"lodNum\""), 13, "name=\"lodNumber\"");
             s.server.serve(MODULE_PATH, module);
         },
         "Secret", true},
        {"no module", [](UpdateScene& s) { s.server.fault(MODULE_PATH, HttpsServer::Fault::NOT_FOUND); }, "Secret",
         true},
        {"a module over plain http",
         [](UpdateScene& s) { GeneralSetup::UPDATE_DATA_DISPLAY = "http" + s.server.url(MODULE_PATH).substr(5); },
         "Secret", true},
        {"a module from a server whose certificate is not trusted",
         [&untrusted](UpdateScene&) { GeneralSetup::UPDATE_DATA_DISPLAY = untrusted.url(MODULE_PATH); }, "Secret",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateScene scene;
        c.arrange(scene);
        scene.start(c.password);
        scene.runUntil([&] { return scene.alertShows(IUpdateData::ERROR_MESSAGE); });
        EXPECT_EQ(scene.faults.size(), c.fault ? 1u : 0u);
        scene.answerAlert();
        EXPECT_FALSE(scene.onLayer());
        EXPECT_EQ(scene.errors, 1);
        EXPECT_EQ(scene.completions, 0);
        EXPECT_FALSE(std::filesystem::exists(scene.folder() / "a.xml"));
    }
}

TEST(IUpdateData, TheModuleIsFetchedOnceKeptInTheHolderAndASecondUpdateReadsTheNewPackage) {
    UpdateScene scene;
    scene.start();
    scene.runUntil([&] { return scene.alertShows(IUpdateData::COMPLETE_MESSAGE); });
    scene.answerAlert();
    ASSERT_NE(scene.holder->ideUpdateData, nullptr);
    EXPECT_EQ(scene.holder->ideUpdateData, scene.display.updateDataDisplay());

    // A new path and a new version, so the title checked below can only come from the second
    // package.
    scene.server.serve("/updates/next.upt", scene.package("3", "Notes Plus"));
    scene.start("Secret", "/updates/next.upt");
    // No frame has run since start: with the module already held, the display goes back on the
    // layer within the call itself.
    EXPECT_TRUE(scene.onLayer()) << "added again at once";
    scene.runUntil([&] { return scene.alertShows(IUpdateData::COMPLETE_MESSAGE); });
    EXPECT_EQ(scene.text("title").text(), "Notes Plus - v3");
    // Still the single request made by the first update.
    EXPECT_EQ(scene.requestsFor(MODULE_PATH), 1u);

    // Another display of the same application takes the module from the holder.
    IUpdateData another;
    // Nothing is waited for here either; the module is taken from the holder during this call.
    another.initUpdateData("Secret", ServerDirectory(scene.server.url("/updates/notes.upt")));
    EXPECT_EQ(another.updateDataDisplay(), scene.holder->ideUpdateData);
    EXPECT_EQ(scene.requestsFor(MODULE_PATH), 1u);
}

TEST(IUpdateData, TheDisplayIsScaledByTheRatioOrForcedToTheDesignWidthOver800) {
    struct Case {
        bool forced;
        double designWidth;
        double ratio;
        double scale;
    };
    const Case cases[] = {{true, 480, 1.5, 0.6}, {false, 480, 1.5, 1.5}, {true, 320, 1, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        UpdateScene scene;
        // These settings are static, so they are given anew for each case, before start makes the
        // display apply them.
        GeneralSetup::appResolution = kavelin::ResolutionProperties(c.designWidth, 800);
        GeneralSetup::ratioScale = c.ratio;
        OutIDE::forceRescale = c.forced;
        scene.start();
        scene.runUntil([&] { return scene.onLayer(); });
        EXPECT_DOUBLE_EQ(scene.display.root()->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(scene.display.root()->scaleY(), c.scale);
        // Put back so that later scenes are not rescaled by force.
        OutIDE::forceRescale = false;
    }
}

TEST(IUpdateData, WithoutAHolderTheDisplayMakesOne) {
    UpdateScene scene;
    scene.holder.reset();
    // Confirms that the scene held the last reference; otherwise the display would find the old
    // holder and the test would prove nothing.
    ASSERT_TRUE(GeneralSetup::outIdeLoaded.expired());
    scene.start();
    scene.runUntil([&] { return scene.onLayer(); });
    // The settings do not own the holder, so a successful lock also shows that something else
    // keeps the new one alive.
    const std::shared_ptr<OutIDE> made = GeneralSetup::outIdeLoaded.lock();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ideUpdateData, scene.display.updateDataDisplay());
}

} // namespace
