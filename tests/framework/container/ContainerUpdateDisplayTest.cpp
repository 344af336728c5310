#include "framework/container/KavelinContainer.hpp"
#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/display/Loading.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "runtime/TextField.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/RunUntil.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kavelin::GeneralSetup;
using kavelin::IUpdateData;
using testsupport::HttpsServer;

// The project's update display module on a server with a package whose picture is held back
// halfway, for the application container started on a 320 by 480 stage.
struct UpdateDisplayScene {
    UpdateDisplayScene() : app(options()) {
        server.serveFolder(QUILL_TEST_ASSETS "/framework/server");
        server.hold("/updates/pic.png", picture, picture.size() / 2);
        server.serve("/updates/a.xml", "<a/>");
        server.serve("/updates/notes.upt",
                     kavelin::iCryptoBase64::encode("version=2&appName=Notes&imageApp=" + server.url("/updates/pic.png") +
                                                    "&files=" + server.url("/updates/a.xml") +
                                                    "&description=New&password=Secret"));
        GeneralSetup::UPDATE_DATA_DISPLAY = server.url("/api/Kavelin/ide/iUpdateData.xml");
        app.runtime().resizeStage(320, 480);
        app.stage().addChild(container);
        container->initApp(kavelin::OS::ANDROID, kavelin::ResolutionProperties(320, 480));
        testsupport::runUntil(app, [this] { return container->container() != nullptr; });
    }

    static testsupport::Headless::Options options() {
        testsupport::Headless::Options options;
        options.http = HttpsServer::clientSettings();
        return options;
    }
    bool alertShows(std::string_view text) const {
        const kavelin::AlertDisplay& alert = *container->alerts().alert();
        return alert.asInserted && alert.alertText()->text() == text;
    }
    void answerAlert() {
        const kavelin::Button& button = *container->alerts().alert()->button();
        const rt::Point middle = button.localToGlobal({button.areaWidth() / 2, button.areaHeight() / 2});
        app.tap(middle.x, middle.y);
    }

    const std::string picture = testsupport::readFile(QUILL_TEST_ASSETS "/framework/intro/welcome.png");
    HttpsServer server;
    testsupport::Headless app;
    std::shared_ptr<kavelin::KavelinContainer> container =
        std::make_shared<kavelin::KavelinContainer>(app.runtime().stagePtr());
};

// The container's own update display: the loading display runs from the package's arrival
// until its picture is in, and the callback of the outcome runs once its alert is answered.
TEST(ContainerUpdateDisplay, RunsTheLoadingDisplayWhileThePictureLoadsAndCallsBackTheOutcome) {
    struct Case {
        const char* what;
        std::string password;
        std::string_view message;
        int completions;
        int errors;
    };
    const Case cases[] = {
        {"the package's password", "Secret", IUpdateData::COMPLETE_MESSAGE, 1, 0},
        {"a wrong password", "secret", IUpdateData::ERROR_MESSAGE, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateDisplayScene scene;
        int completions = 0;
        int errors = 0;
        scene.container->startUpdateData(c.password, kavelin::ServerDirectory(scene.server.url("/updates/notes.upt")),
                                         [&] { ++completions; }, [&] { ++errors; });
        const std::shared_ptr<kavelin::Loading>& loading = scene.container->loading();
        testsupport::runUntil(scene.app, [&] { return loading->simulationOn(); });
        EXPECT_EQ(loading->parent(), scene.container.get());
        EXPECT_EQ(scene.container->getChildAt(scene.container->numChildren() - 1), loading) << "above the display";

        scene.server.release("/updates/pic.png");
        testsupport::runUntil(scene.app, [&] { return scene.alertShows(c.message); });
        EXPECT_FALSE(loading->simulationOn());
        EXPECT_EQ(loading->parent(), nullptr);
        EXPECT_EQ(completions + errors, 0) << "not before the alert is answered";
        scene.answerAlert();
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(errors, c.errors);
        EXPECT_FALSE(scene.app.runtime().application().exitRequested());
    }
}

} // namespace
