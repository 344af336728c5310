#include "DemoRun.hpp"
#include "DemoUpdates.hpp"

#include "AssetServer.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/ide/IBrowser.hpp"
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

TEST(DemoServices, TheServersUpdateIsCheckedThenAppliedWithItsProgressAndStored) {
    testsupport::TempDir home;
    DemoRun run(home, DemoRun::Server::PROJECT);

    run.tapIcon("Check update");
    ASSERT_TRUE(run.framesUntil([&] { return run.demo.updates()->checked() != "none"; }));
    EXPECT_EQ(run.demo.updates()->checked(), "newer") << "the shipped package is version 1, the server's 2";
    expectMessageAndClose(run, "another version than this one, 1.");

    const auto& progress = run.demo.updates()->progressLine();
    run.tapIcon("Apply update");
    ASSERT_TRUE(run.framesUntil([&] { return run.demo.updates()->applied() != "running"; }));
    EXPECT_EQ(run.demo.updates()->applied(), "done");
    EXPECT_GT(run.demo.updates()->progress(), 0) << "the download's progress was followed";
    EXPECT_EQ(progress->parent(), nullptr) << "the progress line goes with the download";
    expectMessageAndClose(run, "Version 2 is applied: 2 files stored");

    const std::filesystem::path served = assetserver::AssetServer::sourceFolder() / "updates" / "quillmarsh-2";
    const std::filesystem::path stored = kavelin::GeneralSetup::applicationFolder();
    for (const char* name : {"levels.xml", "theme.png"}) {
        const auto content = rt::File(stored / name).readContents();
        ASSERT_TRUE(content) << name << " is not stored in " << stored;
        EXPECT_EQ(*content, *rt::File(served / name).readContents()) << name;
    }
    EXPECT_EQ(run.layerSize(), run.icons());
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
    const rt::Rectangle bounds = close->getBounds(&stage);
    run.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);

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

} // namespace
