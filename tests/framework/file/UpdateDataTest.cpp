#include "framework/crypto/iCryptoBase64.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/Runtime.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/RunUntil.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using kavelin::GeneralSetup;
using kavelin::iCryptoBase64;
using kavelin::KavelinEvent;
using kavelin::OS;
using kavelin::ServerDirectory;
using kavelin::UpdateData;
using testsupport::HttpsServer;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

// Joins the fields into one line and encodes it. The file list is separated by commas. The
// password stands last and runs to the end of the text, so it may itself contain an ampersand or a
// line feed.
std::string package(const std::string& version, const std::string& files, const std::string& password = "Secret",
                    const std::string& description = "New") {
    return iCryptoBase64::encode("version=" + version + "&appName=Notes&imageApp=pic.png&files=" + files +
                                 "&description=" + description + "&password=" + password);
}

// An application directory with the game's descriptor and `files`.
std::filesystem::path applicationWith(const testsupport::TempDir& dir, const std::vector<std::pair<std::string, std::string>>& files) {
    dir.write("app/application.xml", testsupport::readFile(std::filesystem::path(QUILL_TEST_APP_DIR) / "application.xml"));
    // A name such as "b/c.png" is placed in a subfolder of app, so a package can refer to it by
    // the same relative location.
    for (const auto& [name, content] : files) dir.write("app/" + name, content);
    return dir / "app";
}

class UpdateDataTest : public ::testing::Test {
protected:
    explicit UpdateDataTest(std::vector<std::pair<std::string, std::string>> appFiles = {},
                            rt::HttpSettings http = HttpsServer::clientSettings())
        : app([&] {
              testsupport::Headless::Options options;
              options.http = std::move(http);
              options.applicationDirectory = applicationWith(apps, appFiles);
              return options;
          }()) {
        GeneralSetup::os = std::string(OS::ANDROID);
        for (std::string_view type : {KavelinEvent::READ_UPT_COMPLETE, KavelinEvent::READ_UPT_ERROR,
                                      KavelinEvent::VERIFICATION_UPT_COMPLETE, KavelinEvent::VERIFICATION_UPT_ERROR,
                                      KavelinEvent::UPDATE_COMPLETE, KavelinEvent::UPDATE_ERROR})
            updater.on<KavelinEvent>(type, [this](KavelinEvent& event) {
                events.emplace_back(event.type());
                last = event.text();
                update = event.update();
            });
        updater.on<KavelinEvent>(KavelinEvent::DOWNLOAD_UPDATE_PROGRESS,
                                 [this](KavelinEvent& event) { progress.push_back(event.progress()); });
    }
    ~UpdateDataTest() override { GeneralSetup::os.clear(); }

    // Runs loop turns and frames until an event other than progress comes; fails after 10 s.
    void runUntilAnEvent() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The wait ends at once if `events` already holds something, so a test that waits a second
        // time has to clear it first. A timeout returns from this helper only and the test goes on
        // to its own checks.
        while (events.empty()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no event came";
            app.runtime().waitForPosted(20ms);
            app.runFrames(1);
        }
    }
    std::filesystem::path folder() {
        return app.runtime().directories().user / ("Android/data/" + app.runtime().descriptor().id);
    }
    // The names in the application folder.
    Names stored() {
        Names names;
        // The folder does not exist until something is stored, and that counts as an empty list.
        if (!std::filesystem::exists(folder())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDir apps;
    HttpsServer server;
    testsupport::Headless app;
    UpdateData updater;
    std::vector<std::string> events;
    std::vector<double> progress;
    std::string last;
    bool update = false;
};

// Before a package has been read, the version and application name are the text "null" and the
// file list is empty. Afterwards "a.xml,b/c.png" is split at the comma into two names.
TEST_F(UpdateDataTest, TheNotesPackageReadsBackExactly) {
    EXPECT_EQ(updater.version(), "null");
    EXPECT_EQ(updater.appName(), "null");
    EXPECT_TRUE(updater.files().empty());
    server.serve("/notes.upt", package("2", "a.xml,b/c.png"));
    updater.readUPT(server.url("/notes.upt"));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"readUptComplete"});
    EXPECT_EQ(updater.version(), "2");
    EXPECT_EQ(updater.appName(), "Notes");
    EXPECT_EQ(updater.imageApp(), "pic.png");
    EXPECT_EQ(updater.files(), (Names{"a.xml", "b/c.png"}));
    EXPECT_EQ(updater.description(), "New");
}

TEST_F(UpdateDataTest, AnEmptyDescriptionAndAPasswordToTheVeryEnd) {
    server.serve("/p.upt", package("3", "x.txt", "pass &word\n", ""));
    updater.readUPT(server.url("/p.upt"));
    runUntilAnEvent();
    EXPECT_EQ(updater.description(), "");
    EXPECT_EQ(updater.files(), Names{"x.txt"});
    // The password is checked exactly, its line feed included.
    events.clear();
    // The package's password is "pass &word" followed by a line feed. The same text without the
    // line feed must be refused, so nothing may trim the password on the way.
    updater.update("pass &word", ServerDirectory(server.url("/p.upt")));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"updateError"});
}

// Two requests but a single error event: the first failure leads to another attempt, and only the
// second one is reported.
TEST_F(UpdateDataTest, AnUnreadablePackageIsFetchedOnceMoreThenReported) {
    server.fault("/gone.upt", HttpsServer::Fault::NOT_FOUND);
    updater.readUPT(server.url("/gone.upt"));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"readUptError"});
    EXPECT_EQ(last, UpdateData::NOT_FOUND_MESSAGE);
    EXPECT_EQ(server.received().size(), 2u);
}

// Any difference in the text counts as an update. "1.00" differs from "1.0" though the numbers are
// equal, a trailing space is enough, and a server version of "1" is offered to someone who has
// "2".
TEST_F(UpdateDataTest, VersionsAreComparedAsText) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"1.0", "1.0", false}, {"1.0", "1.00", true}, {"2", "1", true}, {"1.0", "1.0 ", true}};
    for (const auto& [local, remote, differs] : cases) {
        SCOPED_TRACE(local + " against " + remote);
        events.clear();
        const std::filesystem::path localFile = apps.write("local.upt", package(local, "a.xml"));
        // The same address is served anew in each round, so the updater must fetch the package
        // again rather than reuse an earlier answer.
        server.serve("/remote.upt", package(remote, "a.xml"));
        updater.verifyUpdate(ServerDirectory(server.url("/remote.upt")), rt::File(localFile));
        runUntilAnEvent();
        EXPECT_EQ(events, Names{"verificationUptComplete"});
        EXPECT_EQ(update, differs);
        // After a completed comparison the mode is empty again, which lets the next round start
        // from the same state.
        EXPECT_EQ(updater.READ_MOD, "");
    }
    EXPECT_EQ(server.received().back().method, "GET");
}

// The local side is read first. No file is passed and the application directory has no package, so
// the check ends before the server has received a request.
TEST_F(UpdateDataTest, WithoutALocalOrShippedPackageTheReadFails) {
    server.serve("/remote.upt", package("2", "a.xml"));
    updater.verifyUpdate(ServerDirectory(server.url("/remote.upt")));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"readUptError"});
    EXPECT_EQ(updater.READ_MOD, "verify") << "a failed read leaves the mode";
    EXPECT_TRUE(server.received().empty());
}

// The local package is readable here, so the failure belongs to the server's side and is reported
// with a different event and message than a failed local read.
TEST_F(UpdateDataTest, AnUnreadableServerPackageIsReported) {
    server.fault("/remote.upt", HttpsServer::Fault::SERVER_ERROR);
    const std::filesystem::path localFile = apps.write("local.upt", package("1", "a.xml"));
    updater.verifyUpdate(ServerDirectory(server.url("/remote.upt")), rt::File(localFile));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"verificationUptError"});
    EXPECT_EQ(last, UpdateData::REMOTE_NOT_FOUND_MESSAGE);
}

// Files listed by full address are stored under the last part of their path: "/b/c.png" becomes
// "c.png", directly in the application folder. The 5000-byte file shows that a longer body arrives
// whole.
TEST_F(UpdateDataTest, TheRightPasswordStoresEveryListedFileOverHttps) {
    server.serve("/a.xml", "<a/>");
    server.serve("/b/c.png", std::string(5000, 'p'));
    server.serve("/notes.upt", package("2", server.url("/a.xml") + "," + server.url("/b/c.png")));
    updater.update("Secret", ServerDirectory(server.url("/notes.upt")));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"updateComplete"});
    EXPECT_EQ(stored(), (Names{"a.xml", "c.png"}));
    EXPECT_EQ(testsupport::readFile(folder() / "a.xml"), "<a/>");
    EXPECT_EQ(testsupport::readFile(folder() / "c.png"), std::string(5000, 'p'));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // The counter must be back at zero when the update is complete.
    EXPECT_EQ(updater.countItens, 0u);
}

// "secret" is refused where the package has "Secret". The password is checked before any listed
// file is requested, so the server sees one request, for the package itself.
TEST_F(UpdateDataTest, APasswordDifferingInCaseStoresNothing) {
    server.serve("/a.xml", "<a/>");
    server.serve("/notes.upt", package("2", server.url("/a.xml")));
    updater.update("secret", ServerDirectory(server.url("/notes.upt")));
    runUntilAnEvent();
    app.runFrames(3);
    EXPECT_EQ(events, Names{"updateError"});
    EXPECT_EQ(last, UpdateData::PASSWORD_MESSAGE);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(server.received().size(), 1u) << "nothing downloaded";
}

TEST_F(UpdateDataTest, ANameThatCouldLeaveTheFolderFailsThePackageAsAWhole) {
    server.serve("/fine.txt", "fine");
    // The cases are the two dot names, an empty name after a closing slash, a backslash and a zero
    // byte. The last needs its length of 4 given, as the string would otherwise end at the zero
    // byte.
    for (const std::string& bad : Names{"/..", "/.", "/dir/", "/a\\b.txt", std::string("/a\0b", 4)}) {
        SCOPED_TRACE(bad);
        events.clear();
        // The acceptable file is listed first, so the test also shows that all names are checked
        // before the first download begins.
        server.serve("/bad.upt", package("2", server.url("/fine.txt") + "," + server.url(bad)));
        // Requests add up over the rounds, so each round compares with the count at its own start.
        const std::size_t before = server.received().size();
        updater.update("Secret", ServerDirectory(server.url("/bad.upt")));
        runUntilAnEvent();
        app.runFrames(2);
        EXPECT_EQ(events, Names{"updateError"});
        EXPECT_EQ(server.received().size(), before + 1) << "only the package is fetched";
        EXPECT_TRUE(stored().empty());
    }
}

// The package's own relative locations come from the application directory.
class NotesInTheApplicationTest : public UpdateDataTest {
protected:
    // Passes the two files to the base class, since they must be in the application directory
    // before `app` is constructed.
    NotesInTheApplicationTest() : UpdateDataTest({{"a.xml", "<notes/>"}, {"b/c.png", "picture"}}) {}
};

// The listed locations are relative and the server offers only the package, so the contents must
// come from the application directory. "b/c.png" is again stored without its folder.
TEST_F(NotesInTheApplicationTest, TheNotesPackageStoresAXmlAndCPng) {
    server.serve("/notes.upt", package("2", "a.xml,b/c.png"));
    updater.update("Secret", ServerDirectory(server.url("/notes.upt")));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"updateComplete"});
    EXPECT_EQ(stored(), (Names{"a.xml", "c.png"}));
    EXPECT_EQ(testsupport::readFile(folder() / "a.xml"), "<notes/>");
    EXPECT_EQ(testsupport::readFile(folder() / "c.png"), "picture");
}

class UpdateOverOldFilesTest : public UpdateDataTest {
protected:
    explicit UpdateOverOldFilesTest(rt::HttpSettings http = HttpsServer::clientSettings())
        : UpdateDataTest({}, std::move(http)) {
        std::filesystem::create_directories(folder());
        std::filesystem::copy_file(apps.write("old-a", "old a"), folder() / "a.xml");
        std::filesystem::copy_file(apps.write("old-c", "old c"), folder() / "c.png");
    }
    void expectOldFilesOnly() {
        EXPECT_EQ(events, Names{"updateError"});
        EXPECT_EQ(stored(), (Names{"a.xml", "c.png"})) << "no temporaries left";
        EXPECT_EQ(testsupport::readFile(folder() / "a.xml"), "old a");
        EXPECT_EQ(testsupport::readFile(folder() / "c.png"), "old c");
    }
};

// The first file arrives whole and the second breaks off in its body. The first must not be
// installed on its own, and the error text must name the file that failed.
TEST_F(UpdateOverOldFilesTest, AFileThatCannotBeFetchedLeavesEveryOldFile) {
    server.serve("/a.xml", "new a");
    server.fault("/c.png", HttpsServer::Fault::CUT_MID_BODY);
    server.serve("/notes.upt", package("2", server.url("/a.xml") + "," + server.url("/c.png")));
    updater.update("Secret", ServerDirectory(server.url("/notes.upt")));
    runUntilAnEvent();
    expectOldFilesOnly();
    EXPECT_NE(last.find("/c.png"), std::string::npos) << last;
}

TEST_F(UpdateOverOldFilesTest, AFullDiskLeavesEveryOldFile) {
    server.serve("/a.xml", "new a");
    server.serve("/c.png", std::string(4096, 'c'));
    server.serve("/notes.upt", package("2", server.url("/a.xml") + "," + server.url("/c.png")));
    updater.update("Secret", ServerDirectory(server.url("/notes.upt")));
    {
        // The 5 bytes of "new a" fit under the limit of 1024, but the 4096 bytes of the second
        // file do not. The limit covers only the update itself and is lifted before the old files
        // are read back.
        testsupport::FileSizeLimit fullDisk(1024);
        runUntilAnEvent();
    }
    expectOldFilesOnly();
}

TEST_F(UpdateOverOldFilesTest, ATargetThatCannotBeReplacedLeavesEveryOldFile) {
    // A folder where the last file should go: the earlier files are renamed into place before
    // its rename fails, and must get their old content back.
    std::filesystem::create_directories(folder() / "d.txt");
    server.serve("/a.xml", "new a");
    server.serve("/c.png", "new c");
    server.serve("/d.txt", "new d");
    // The entry that cannot be replaced has to stay last in the list, so that the two before it
    // have already been exchanged when the failure comes.
    server.serve("/notes.upt", package("2", server.url("/a.xml") + "," + server.url("/c.png") + "," + server.url("/d.txt")));
    updater.update("Secret", ServerDirectory(server.url("/notes.upt")));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"updateError"});
    // The folder "d.txt" is part of the expected names, which is why expectOldFilesOnly() with its
    // two names cannot be used here.
    EXPECT_EQ(stored(), (Names{"a.xml", "c.png", "d.txt"})) << "no temporaries or copies left";
    EXPECT_EQ(testsupport::readFile(folder() / "a.xml"), "old a");
    EXPECT_EQ(testsupport::readFile(folder() / "c.png"), "old c");
    EXPECT_NE(last.find("d.txt"), std::string::npos) << last;
}

// A server that goes away, comes back on the same port, or answers too slowly: each update
// ends in its completion or its error, in bounded time, with the old files whole or every new
// one in place.
class UpdateUnderNetworkFaultsTest : public UpdateOverOldFilesTest {
protected:
    UpdateUnderNetworkFaultsTest() : UpdateOverOldFilesTest(quickToGiveUp()) { start(0); }

    static rt::HttpSettings quickToGiveUp() {
        rt::HttpSettings settings = HttpsServer::clientSettings();
        settings.stallTimeout = 400ms;
        return settings;
    }
    void start(int port) { flaky = std::make_unique<HttpsServer>(HttpsServer::Certificate::TRUSTED, 8, port); }
    // The package of a.xml and c.png, whose c.png the caller serves.
    void serveUpdate() {
        flaky->serve("/a.xml", "new a");
        flaky->serve("/notes.upt", package("2", flaky->url("/a.xml") + "," + flaky->url("/c.png")));
    }
    void updateAndWait() {
        events.clear();
        updater.update("Secret", ServerDirectory(flaky->url("/notes.upt")));
        runUntilAnEvent();
    }
    bool asked(const std::string& path) const {
        for (const HttpsServer::Received& request : flaky->received())
            if (request.target == path) return true;
        return false;
    }

    std::unique_ptr<HttpsServer> flaky;
};

TEST_F(UpdateUnderNetworkFaultsTest, AServerStoppedMidDownloadAndStartedAgainIsUpdatedOnTheNextTry) {
    serveUpdate();
    flaky->hold("/c.png", "new c", 2);
    updater.update("Secret", ServerDirectory(flaky->url("/notes.upt")));
    testsupport::runUntil(app, [&] { return asked("/c.png"); });
    const int port = flaky->port();
    flaky.reset();
    runUntilAnEvent();
    expectOldFilesOnly();

    // While it is down, the package itself cannot be read.
    events.clear();
    updater.update("Secret", ServerDirectory("https://127.0.0.1:" + std::to_string(port) + "/notes.upt"));
    runUntilAnEvent();
    EXPECT_EQ(events, Names{"readUptError"});
    EXPECT_EQ(testsupport::readFile(folder() / "a.xml"), "old a");

    start(port);
    serveUpdate();
    flaky->serve("/c.png", "new c");
    updateAndWait();
    EXPECT_EQ(events, Names{"updateComplete"});
    EXPECT_EQ(stored(), (Names{"a.xml", "c.png"}));
    EXPECT_EQ(testsupport::readFile(folder() / "a.xml"), "new a");
    EXPECT_EQ(testsupport::readFile(folder() / "c.png"), "new c");
}

TEST_F(UpdateUnderNetworkFaultsTest, AnAnswerThatStallsEndsInTheErrorPath) {
    serveUpdate();
    flaky->hold("/c.png", "new c", 2);
    updateAndWait();
    expectOldFilesOnly();
    EXPECT_NE(last.find("/c.png"), std::string::npos) << last;
}

} // namespace
