#include "DemoRun.hpp"
#include "DemoUpdates.hpp"

#include "AssetServer.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/display/Loading.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/Button.hpp"
#include "runtime/File.hpp"
#include "runtime/Stage.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/TextField.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using demotest::DemoRun;

// The message alert shows `expected` somewhere in its text; it is then closed with its button.
void expectMessageAndClose(DemoRun& run, const std::string& expected) {
    const auto& alert = run.alerts().alert();
    ASSERT_TRUE(alert->asInserted) << expected;
    EXPECT_NE(alert->alertText()->text().find(expected), std::string::npos) << alert->alertText()->text();
    run.tap(*alert->button());
    EXPECT_FALSE(alert->asInserted);
}

TEST(DemoServices, TheServersUpdateIsCheckedThenAppliedInTheUpdateDisplayAndStored) {
    testsupport::TempDir home;
    DemoRun run(home, DemoRun::Server::PROJECT);

    run.tapIcon("Check update");
    ASSERT_TRUE(run.framesUntil([&] { return run.demo.updates()->checked() != "none"; }));
    EXPECT_EQ(run.demo.updates()->checked(), "newer") << "the shipped package is version 1, the server's 2";
    expectMessageAndClose(run, "another version than this one, 1.");

    run.tapIcon("Apply update");
    const kavelin::IUpdateData& display = *run.demo.container()->updateDisplay();
    ASSERT_TRUE(run.framesUntil([&] { return run.alerts().alert()->asInserted; }));
    ASSERT_TRUE(display.root());
    EXPECT_EQ(display.root()->parent(), run.demo.container()->container().get()) << "the display is on the screen";
    const auto title = std::dynamic_pointer_cast<rt::TextField>(display.root()->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Quillmarsh - v2");
    const auto loading = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(display.root()->getChildByName("loading"));
    ASSERT_TRUE(loading);
    const auto percent = std::dynamic_pointer_cast<rt::TextField>(loading->getChildByName("lodNum"));
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->text(), "100%") << "the download's progress was shown to its end";
    EXPECT_EQ(run.demo.updates()->applied(), "running") << "until the closing alert is answered";
    expectMessageAndClose(run, "Update complete!");

    EXPECT_EQ(run.demo.updates()->applied(), "done");
    EXPECT_EQ(display.root()->parent(), nullptr) << "the alert's button closes the display";
    EXPECT_EQ(run.demo.container()->loading()->parent(), nullptr) << "the picture's loading display is stopped";
    const std::filesystem::path served = assetserver::AssetServer::sourceFolder() / "updates" / "quillmarsh-2";
    const std::filesystem::path stored = kavelin::GeneralSetup::applicationFolder();
    for (const char* name : {"levels.xml", "theme.png"}) {
        const auto content = rt::File(stored / name).readContents();
        ASSERT_TRUE(content) << name << " is not stored in " << stored;
        EXPECT_EQ(*content, *rt::File(served / name).readContents()) << name;
    }
    EXPECT_EQ(run.layerSize(), run.icons());

    // The applied package is the demo's own now, in this run and the next.
    ASSERT_TRUE(run.framesUntil([&] { return std::filesystem::exists(stored / demo::DemoUpdates::APPLIED_PACKAGE); }));
    run.tapIcon("Check update");
    ASSERT_TRUE(run.framesUntil([&] { return run.demo.updates()->checked() == "same"; }));
    expectMessageAndClose(run, "The demo is up to date.");
}

TEST(DemoServices, TheBrowserOpensOnTheProjectsSiteAndClosesFromItsToolbar) {
    testsupport::TempDir home;
    DemoRun run(home, DemoRun::Server::PROJECT);
    rt::Stage& stage = run.runtime.stage();
    const int onStage = stage.numChildren();
    const auto& browser = run.demo.container()->browser();

    run.tapIcon("Browser");
    ASSERT_TRUE(run.framesUntil([&] { return browser->html() && !browser->parseLink(); }));
    EXPECT_EQ(browser->html()->location(), run.served->origin() + kavelin::GeneralSetup::HOME_PAGE_PATH);
    ASSERT_TRUE(browser->toolbar());
    const auto close = browser->toolbar()->getChildByName("close");
    ASSERT_TRUE(close);
    run.tapCentre(*close);

    EXPECT_EQ(browser->html(), nullptr) << "closing releases the web view";
    EXPECT_EQ(browser->parent(), nullptr);
    EXPECT_EQ(stage.numChildren(), onStage);
    EXPECT_NE(run.demo.summary().find(" browsers=1 browsersClosed=1 "), std::string::npos) << run.demo.summary();
}

// A run without its server says so at each icon that needs it, and changes nothing.
TEST(DemoServices, WithoutAServerTheIconsThatNeedItSaySo) {
    struct Case {
        const char* icon;
        const char* message;
    };
    const Case cases[] = {
        {"Check update", demo::DemoUpdates::NO_SERVER},
        {"Apply update", demo::DemoUpdates::NO_SERVER},
        {"Browser", demo::DemoApplication::NO_SITE},
    };
    testsupport::TempDir home;
    DemoRun run(home);
    for (const Case& c : cases) {
        run.tapIcon(c.icon);
        expectMessageAndClose(run, c.message);
        EXPECT_EQ(run.layerSize(), run.icons()) << c.icon;
    }
    EXPECT_EQ(run.demo.updates()->applied(), "none");
    EXPECT_EQ(run.demo.container()->browser()->parent(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(kavelin::GeneralSetup::applicationFolder() / "levels.xml"));
}

// A server that cannot be reached: each icon that needs it ends in an alert that says what
// failed, the update is not applied, and the browser does not open.
TEST(DemoServices, AnUnreachableServerEndsEachOfItsIconsInAnAlert) {
    testsupport::TempDir home;
    DemoRun run(home, DemoRun::Server::UNREACHABLE);

    run.tapIcon("Check update");
    ASSERT_TRUE(run.framesUntil([&] { return run.demo.updates()->checked() != "none"; }));
    EXPECT_EQ(run.demo.updates()->checked(), "failed");
    expectMessageAndClose(run, std::string(kavelin::UpdateData::REMOTE_NOT_FOUND_MESSAGE));

    run.tapIcon("Apply update");
    ASSERT_TRUE(run.framesUntil([&] { return run.alerts().alert()->asInserted; }));
    expectMessageAndClose(run, std::string(kavelin::IUpdateData::ERROR_MESSAGE));
    EXPECT_EQ(run.demo.updates()->applied(), "failed");
    EXPECT_FALSE(std::filesystem::exists(kavelin::GeneralSetup::applicationFolder() / "levels.xml"));

    run.tapIcon("Browser");
    ASSERT_TRUE(run.framesUntil([&] { return run.alerts().alert()->asInserted; }));
    expectMessageAndClose(run, "The browser cannot open: ");
    EXPECT_EQ(run.demo.container()->browser()->parent(), nullptr);
    EXPECT_EQ(run.layerSize(), run.icons());
}

} // namespace
