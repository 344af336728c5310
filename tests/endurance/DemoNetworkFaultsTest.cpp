// The demo's transfers under network faults: its modules, site and update package served by a
// test server that slows answers, cuts them, stalls them, or goes away mid-download and comes
// back on its port. Every update, check and page ends in its success or its error path, the
// screen is given back to the user, nothing stays under way, and the stored files are the
// old ones or the whole new ones, never a part of one.
#include "app/DemoRun.hpp"
#include "DemoUpdates.hpp"

#include "AssetServer.hpp"
#include "ServedPackage.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonFace.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/StageWebView.hpp"
#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

using demotest::DemoRun;
using testsupport::HttpsServer;
using namespace std::chrono_literals;

// Longer than the library alerts' fade out.
constexpr double FADE_MS = 150;
const std::filesystem::path SERVED = assetserver::AssetServer::sourceFolder();
const std::string PACKAGE_FILES = "/updates/quillmarsh-2/";

// The project's folder served by a test server that faults on demand; its update package names
// this server.
class FlakyServer {
public:
    explicit FlakyServer(int port = 0) : server_(std::make_unique<HttpsServer>(HttpsServer::Certificate::TRUSTED, 8, port)) {
        // The modules and the packages lie in folders of their paths' names; the site at the top.
        server_->serveFolder(SERVED);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SERVED / "site"))
            if (entry.is_regular_file())
                server_->serve("/" + entry.path().lexically_relative(SERVED / "site").generic_string(), testsupport::readFile(entry.path()));
        server_->serve(demo::DemoServer::UPDATE_PACKAGE,
                       assetserver::ServedPackage::rewritten(
                           testsupport::readFile(SERVED / std::string(demo::DemoServer::UPDATE_PACKAGE).substr(1)),
                           assetserver::AssetServer::originAt(assetserver::AssetServer::DEFAULT_PORT), origin()));
    }

    HttpsServer& operator*() { return *server_; }
    HttpsServer* operator->() { return server_.get(); }
    std::string origin() const { return server_->url(""); }
    bool asked(const std::string& path) const {
        for (const HttpsServer::Received& request : server_->received())
            if (request.target == path) return true;
        return false;
    }

private:
    std::unique_ptr<HttpsServer> server_;
};

// Short stalls, so that an answer that stops coming ends in seconds.
rt::HttpSettings quickToGiveUp() {
    rt::HttpSettings settings = HttpsServer::clientSettings();
    settings.stallTimeout = 1500ms;
    return settings;
}

class DemoNetworkFaultsTest : public testing::Test {
protected:
    DemoNetworkFaultsTest()
        : server(std::make_unique<FlakyServer>()),
          run(home, DemoRun::OwnServer{server->origin(), quickToGiveUp()}, DemoRun::UI::LIBRARY) {}

    // The message alert on screen is answered; what it said.
    std::string answerMessage() {
        if (!run.framesUntil([&] { return run.alerts().alert()->asInserted; })) return "no message";
        const auto& alert = run.alerts().alertUI();
        const std::string said = alert->question();
        run.tapCentre(*alert->button().face());
        run.runtime.advance(FADE_MS);
        run.frames(1);
        return said;
    }

    // Applies the server's update and answers every alert it brings; how it ended.
    std::string applyUpdate() {
        run.tapIcon("Apply update");
        for (int alerts = 0; alerts < 3 && run.demo.updates()->applied() == "running"; ++alerts) answerMessage();
        return run.demo.updates()->applied();
    }

    // The stored files are each the served one, whole, or absent.
    void expectStoredFilesWhole() {
        for (const auto& entry : std::filesystem::directory_iterator(SERVED / PACKAGE_FILES.substr(1))) {
            const std::filesystem::path stored = kavelin::GeneralSetup::applicationFolder() / entry.path().filename();
            if (std::filesystem::exists(stored)) {
                EXPECT_EQ(testsupport::readFile(stored), testsupport::readFile(entry.path())) << stored;
            }
        }
    }
    bool anyStored() {
        for (const auto& entry : std::filesystem::directory_iterator(SERVED / PACKAGE_FILES.substr(1)))
            if (std::filesystem::exists(kavelin::GeneralSetup::applicationFolder() / entry.path().filename())) return true;
        return false;
    }
    // The screen is the icons', nothing is under way.
    void expectGivenBack() {
        EXPECT_EQ(run.layerSize(), run.icons()) << "the update display or an alert stayed";
        EXPECT_FALSE(run.alerts().alert()->asInserted);
        EXPECT_EQ(rt::LiveCounts::transfers(), 0u);
    }

    testsupport::TempDir home;
    std::unique_ptr<FlakyServer> server;
    DemoRun run;
};

TEST_F(DemoNetworkFaultsTest, AnUpdateWhoseFileIsCutShortOrStalledEndsInItsErrorAndStoresNothing) {
    enum class Fault { CUT_MID_BODY, SHORT_BODY, STALLED };
    struct Case {
        const char* name;
        Fault fault;
    };
    const std::string file = PACKAGE_FILES + "theme.png";
    for (const Case& c : {Case{"cut mid-body", Fault::CUT_MID_BODY}, Case{"short body", Fault::SHORT_BODY},
                          Case{"stalled", Fault::STALLED}}) {
        SCOPED_TRACE(c.name);
        if (c.fault == Fault::STALLED) (*server)->hold(file, testsupport::readFile(SERVED / file.substr(1)), 10);
        else (*server)->fault(file, c.fault == Fault::CUT_MID_BODY ? HttpsServer::Fault::CUT_MID_BODY : HttpsServer::Fault::SHORT_BODY);
        EXPECT_EQ(applyUpdate(), "failed");
        expectGivenBack();
        EXPECT_FALSE(anyStored()) << "an update stores all of its files or none";
        if (c.fault == Fault::STALLED) (*server)->release(file);
    }
}

TEST_F(DemoNetworkFaultsTest, ASlowAnswerIsWaitedForAndTheUpdateStoredWhole) {
    const std::string file = PACKAGE_FILES + "levels.xml";
    (*server)->hold(file, testsupport::readFile(SERVED / file.substr(1)), 3);
    std::thread releaser([&] {
        while (!server->asked(file)) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(400ms);
        (*server)->release(file);
    });
    const std::string applied = applyUpdate();
    releaser.join();
    EXPECT_EQ(applied, "done");
    expectGivenBack();
    EXPECT_TRUE(anyStored());
    expectStoredFilesWhole();
}

TEST_F(DemoNetworkFaultsTest, AServerGoneMidDownloadFailsTheUpdateAndOnceBackOnItsPortTheNextOneIsStored) {
    const std::string file = PACKAGE_FILES + "picture.png";
    (*server)->hold(file, testsupport::readFile(SERVED / file.substr(1)), 10);
    // Gone while it holds the file back: the answer is cut where it stands.
    std::thread stopper([&] {
        while (!server->asked(file)) std::this_thread::sleep_for(10ms);
        server.reset();
    });
    const int port = (*server)->port();
    const std::string applied = applyUpdate();
    stopper.join();
    EXPECT_EQ(applied, "failed");
    expectGivenBack();
    expectStoredFilesWhole();

    server = std::make_unique<FlakyServer>(port);
    EXPECT_EQ(applyUpdate(), "done");
    expectGivenBack();
    EXPECT_TRUE(anyStored());
    expectStoredFilesWhole();
}

TEST_F(DemoNetworkFaultsTest, APageCutOrSlowedEndsLoadingAndTheBrowserCloses) {
    const auto& browser = run.demo.container()->browser();
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "slowed");
        const std::string page = cut ? "/updates.html" : "/game.html";
        std::thread releaser;
        if (cut) {
            (*server)->fault(page, HttpsServer::Fault::CUT_MID_BODY);
        } else {
            (*server)->hold(page, testsupport::readFile(SERVED / "site" / page.substr(1)), 20);
            releaser = std::thread([&] {
                while (!server->asked(page)) std::this_thread::sleep_for(10ms);
                std::this_thread::sleep_for(300ms);
                (*server)->release(page);
            });
        }
        run.tapIcon("Browser");
        ASSERT_TRUE(run.framesUntil([&] { return browser->html() && !browser->parseLink(); }));
        run.demo.container()->getURL(server->origin() + page);
        EXPECT_TRUE(run.framesUntil([&] { return browser->html()->location() == server->origin() + page; }));
        EXPECT_TRUE(run.framesUntil([&] { return rt::LiveCounts::transfers() == 0; })) << "the page's loading ended";
        if (releaser.joinable()) releaser.join();
        run.tapCentre(*browser->toolbar()->getChildByName("close"));
        EXPECT_EQ(browser->parent(), nullptr);
        expectGivenBack();
    }
}

} // namespace
