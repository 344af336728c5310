// The demo played by a script for a long while, headless, with the UI library's module and the
// project's server: every service used again and again (alerts opened and answered, a name
// typed, kept and read back, the tutorial paged through, the loading display, the console and
// the device-state panel shown and hidden, updates checked and applied, the browser opened,
// moved to another page and closed), and now and then the server stopped and started again on
// its port. What the runtime holds stays bounded, every round ends with nothing under way, and
// resident memory stays flat apart from the console's text, which keeps every line printed.
// Five simulated minutes by default; QUILL_ENDURANCE_MINUTES asks for more (./benchmark plays
// an hour).
#include "app/DemoRun.hpp"
#include "endurance/LongRun.hpp"

#include "AssetServer.hpp"
#include "DemoTutorial.hpp"
#include "DemoUpdates.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Loading.hpp"
#include "framework/embed/AlertQuestionUI.hpp"
#include "framework/embed/AlertTextBoxUI.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/embed/ButtonFace.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/AlertTextBoxDisplay.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/TextField.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using demotest::DemoRun;
using rt::LiveCounts;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int FRAMES_PER_MINUTE = 60 * FRAMES_PER_SECOND;
// Longer than the library alerts' fade out.
constexpr double FADE_MS = 150;
// Rounds of every service played in a simulated minute; every SERVER_DOWN_EVERY-th round is
// played with the server stopped.
constexpr int ROUNDS_PER_MINUTE = 3;
constexpr int SERVER_DOWN_EVERY = 4;

// What the runtime held: the most in a minute, looked at every frame (open files every second),
// the least resident memory in that minute, looked at every second, and the counts once the
// minute's round was over and its alerts answered.
struct Held {
    std::size_t displayObjects = 0;
    std::size_t listeners = 0;
    std::size_t timers = 0;
    // Every frame waits for the transfers under way (HeadlessRun): only looked at after the rounds.
    std::size_t transfers = 0;
    std::size_t webViews = 0;
    std::size_t openFiles = 0;

    void atLeast(const Held& now) {
        displayObjects = std::max(displayObjects, now.displayObjects);
        listeners = std::max(listeners, now.listeners);
        timers = std::max(timers, now.timers);
        webViews = std::max(webViews, now.webViews);
        openFiles = std::max(openFiles, now.openFiles);
    }
};

struct Minute {
    Held most;
    Held afterRound;
    long residentKiB = 0;
    std::size_t consoleBytes = 0;
};

// The demo and the script that plays it.
class EnduranceRun {
public:
    explicit EnduranceRun(const testsupport::TempDir& home)
        : home_(home), run_(home, DemoRun::Server::PROJECT, DemoRun::UI::LIBRARY),
          port_(std::stoi(run_.served->origin().substr(run_.served->origin().rfind(':') + 1))) {}

    DemoRun& run() { return run_; }
    kavelin::KavelinContainer& container() { return *run_.demo.container(); }

    Held now(bool withFiles) {
        Held held;
        held.displayObjects = LiveCounts::displayObjects();
        held.listeners = LiveCounts::listeners();
        held.timers = run_.runtime.timers().size();
        held.transfers = LiveCounts::transfers();
        held.webViews = LiveCounts::webViews();
        if (withFiles) held.openFiles = LiveCounts::openFiles();
        return held;
    }

    // One frame, looked at.
    void frame(Minute& minute) {
        run_.frames(1);
        ++framesInMinute_;
        const bool second = framesInMinute_ % FRAMES_PER_SECOND == 0;
        minute.most.atLeast(now(second));
        // Once a second the picture is drawn too, so that drawing is held to the same account.
        if (second) {
            run_.runtime.capture();
            minute.residentKiB = std::min(minute.residentKiB, longrun::residentKiB());
        }
    }
    void frames(Minute& minute, int count) {
        for (int i = 0; i < count; ++i) frame(minute);
    }
    // Simulated time passing as frames do, at the stage's rate.
    void wait(Minute& minute, double ms) { frames(minute, static_cast<int>(ms * FRAMES_PER_SECOND / 1000) + 1); }
    bool framesUntil(Minute& minute, const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) frame(minute);
        return done();
    }
    void tapCentre(Minute& minute, const rt::DisplayObject& object) {
        run_.tapCentre(object);
        frame(minute);
    }

    // The message alert on screen says `expected`; its button closes it.
    testing::AssertionResult answerMessage(Minute& minute, const std::string& expected) {
        if (!framesUntil(minute, [&] { return run_.alerts().alert()->asInserted; }))
            return testing::AssertionFailure() << "no message came for \"" << expected << "\"";
        const auto& alert = run_.alerts().alertUI();
        const std::string said = alert->question();
        tapCentre(minute, *alert->button().face());
        wait(minute, FADE_MS);
        if (said.find(expected) == std::string::npos)
            return testing::AssertionFailure() << "the message says \"" << said << "\", not \"" << expected << "\"";
        if (run_.alerts().alert()->asInserted || alert->parent())
            return testing::AssertionFailure() << "the message \"" << said << "\" stayed";
        return testing::AssertionSuccess();
    }

    // Every service of the demo once; with the server stopped, those that need it end in the
    // alerts that say so.
    void round(Minute& minute, int number) {
        const bool serverDown = number % SERVER_DOWN_EVERY == SERVER_DOWN_EVERY - 1;
        SCOPED_TRACE("round " + std::to_string(number) + (serverDown ? ", the server stopped" : ""));
        if (serverDown) run_.served.reset();

        tapIcon(minute, "Message");
        EXPECT_TRUE(answerMessage(minute, "this is the message alert"));

        tapIcon(minute, "Question");
        const auto& question = run_.alerts().alertQuestionUI();
        ASSERT_TRUE(run_.alerts().alertQuestion()->asInserted);
        tapCentre(minute, number % 2 ? *question->secondButton().face() : *question->firstButton().face());
        wait(minute, FADE_MS);
        EXPECT_FALSE(run_.alerts().alertQuestion()->asInserted);

        // A new name, typed over the last one, kept in temporary data and read back.
        const std::string name = "Ada" + std::to_string(number);
        tapIcon(minute, "Your name");
        const auto& box = run_.alerts().alertTextBoxUI();
        ASSERT_TRUE(run_.alerts().alertBox()->asInserted);
        tapCentre(minute, *box->input());
        for (std::size_t i = box->input()->text().size(); i > 0; --i) key(minute, SDLK_BACKSPACE);
        run_.runtime.textInput(name);
        tapCentre(minute, *box->button().face());
        wait(minute, FADE_MS);
        EXPECT_TRUE(answerMessage(minute, "You typed: " + name + "."));
        std::string read;
        rt::Scope reading;
        container().on<kavelin::KavelinEvent>(
            kavelin::KavelinEvent::TEMP_DATA_READ_COMPLETE, [&](kavelin::KavelinEvent& e) { read = e.tempData(); },
            reading);
        container().readTempData(demo::DemoApplication::NAME_FILE);
        EXPECT_TRUE(framesUntil(minute, [&] { return !read.empty(); }));
        EXPECT_EQ(read, name);

        // The guide, page by page once it takes taps; its layer goes half a second after.
        tapIcon(minute, "Tutorial");
        const auto guide = kavelin::iTutorialContainer::tutorialScreen(demo::DemoTutorial::NAME);
        ASSERT_EQ(guide->parent(), &run_.runtime.stage());
        wait(minute, 2000);
        for (int page = 1; page <= demo::DemoTutorial::PAGES; ++page) {
            EXPECT_EQ(guide->currentFrame(), page);
            tapCentre(minute, *guide);
        }
        EXPECT_EQ(guide->parent(), nullptr);
        wait(minute, 500);
        EXPECT_EQ(kavelin::iTutorialContainer::block()->parent(), nullptr);

        tapIcon(minute, "Loading");
        EXPECT_EQ(container().loading()->parent(), &container());
        wait(minute, demo::DemoApplication::LOADING_SECONDS * 1000);
        EXPECT_EQ(container().loading()->parent(), nullptr);

        tapIcon(minute, "Console");
        tapIcon(minute, "Device state");
        EXPECT_TRUE(container().console()->isAdded());
        EXPECT_TRUE(container().deviceState()->isShown());
        wait(minute, 1000);

        // The shipped package is older than the server's until the server's has been applied.
        tapIcon(minute, "Check update");
        EXPECT_TRUE(answerMessage(minute, serverDown ? "not found in the remote server"
                                          : updated_ ? "The demo is up to date."
                                                     : "another version than this one"));
        // A package that cannot be read ends the application once its alert is answered: the
        // update is applied only while the server is there.
        if (!serverDown) {
            tapIcon(minute, "Apply update");
            EXPECT_TRUE(answerMessage(minute, "Update complete!"));
            EXPECT_EQ(run_.demo.updates()->applied(), "done");
            updated_ = true;
        }
        expectUpdatedFilesWhole();

        browse(minute, serverDown);

        tapIcon(minute, "Console");
        tapIcon(minute, "Device state");
        EXPECT_FALSE(container().console()->isAdded());
        EXPECT_FALSE(container().deviceState()->isShown());

        if (serverDown) {
            run_.served.emplace(demo::DemoServer::started(home_ / "server-certificates", port_));
            ASSERT_EQ(run_.served->origin(), "https://127.0.0.1:" + std::to_string(port_)) << "started again on its port";
        }
        // Nothing left on screen but the icons, nothing under way.
        EXPECT_EQ(run_.layerSize(), run_.icons());
        EXPECT_EQ(LiveCounts::transfers(), 0u);
    }

    void reportMinute(const Minute& minute, int number) {
        std::printf("minute %d: objects<=%zu listeners<=%zu timers<=%zu webViews<=%zu files<=%zu after the rounds: "
                    "objects=%zu listeners=%zu timers=%zu transfers=%zu files=%zu rss>=%ld KiB console=%zu bytes\n",
                    number, minute.most.displayObjects, minute.most.listeners, minute.most.timers, minute.most.webViews,
                    minute.most.openFiles, minute.afterRound.displayObjects, minute.afterRound.listeners,
                    minute.afterRound.timers, minute.afterRound.transfers, minute.afterRound.openFiles,
                    minute.residentKiB, minute.consoleBytes);
    }

    int framesInMinute_ = 0;

private:
    void tapIcon(Minute& minute, const char* label) {
        const auto icon = run_.demo.icon(label);
        ASSERT_TRUE(icon) << label;
        run_.tap(*icon);
        frame(minute);
    }
    void key(Minute& minute, int code) {
        run_.key(code);
        frame(minute);
    }

    // The site's start page, then another page, then closed from the toolbar. Without the
    // server, the page does not come; the browser is closed all the same.
    void browse(Minute& minute, bool serverDown) {
        const auto& browser = container().browser();
        tapIcon(minute, "Browser");
        if (!serverDown) {
            ASSERT_TRUE(framesUntil(minute, [&] { return browser->html() && !browser->parseLink(); }));
            const std::string page = run_.served->origin() + "/updates.html";
            container().getURL(page);
            ASSERT_TRUE(framesUntil(minute, [&] { return browser->html()->location() == page && !browser->parseLink(); }))
                << browser->html()->location();
        } else {
            frames(minute, 30);
        }
        if (run_.alerts().alert()->asInserted) {
            EXPECT_TRUE(answerMessage(minute, "The browser cannot open"));
        }
        if (browser->parent()) tapCentre(minute, *browser->toolbar()->getChildByName("close"));
        EXPECT_EQ(browser->parent(), nullptr);
    }

    // Each file the update stores is the server's, whole, or absent: never a part of one.
    void expectUpdatedFilesWhole() {
        const std::filesystem::path served = assetserver::AssetServer::sourceFolder() / "updates" / "quillmarsh-2";
        for (const auto& entry : std::filesystem::directory_iterator(served)) {
            const std::filesystem::path stored = kavelin::GeneralSetup::applicationFolder() / entry.path().filename();
            if (!std::filesystem::exists(stored)) continue;
            EXPECT_EQ(testsupport::readFile(stored), testsupport::readFile(entry.path())) << stored;
        }
    }

    const testsupport::TempDir& home_;
    DemoRun run_;
    int port_;
    bool updated_ = false;
};

TEST(DemoEndurance, EveryServiceUsedInALoopHoldsWhatItHoldsAndDoesNotCreep) {
    const int minutes = longrun::minutesAsked();
    testsupport::TempDir home;
    EnduranceRun endurance(home);
    ASSERT_TRUE(endurance.run().alerts().libraryForms()) << "the UI library's module was loaded";

    std::vector<Minute> perMinute;
    for (int m = 0; m < minutes; ++m) {
        Minute minute;
        minute.residentKiB = std::numeric_limits<long>::max();
        endurance.framesInMinute_ = 0;
        for (int r = 0; r < ROUNDS_PER_MINUTE; ++r) {
            endurance.round(minute, m * ROUNDS_PER_MINUTE + r);
            if (testing::Test::HasFatalFailure()) return;
        }
        minute.afterRound = endurance.now(true);
        ASSERT_LT(endurance.framesInMinute_, FRAMES_PER_MINUTE) << "the rounds take less than a minute";
        endurance.frames(minute, FRAMES_PER_MINUTE - endurance.framesInMinute_);
        minute.consoleBytes = endurance.container().console()->text()->text().size();
        perMinute.push_back(minute);
        endurance.reportMinute(minute, m + 1);
    }

    // From the second minute on, each ends holding what the first ended holding; within a
    // minute, no more than in the first. The first makes what is made once (the browser's web
    // view, the update display, the tutorial's layer).
    const Minute& first = perMinute.front();
    for (std::size_t m = 1; m < perMinute.size(); ++m) {
        const Minute& now = perMinute[m];
        SCOPED_TRACE("minute " + std::to_string(m + 1));
        EXPECT_EQ(now.afterRound.displayObjects, first.afterRound.displayObjects);
        EXPECT_EQ(now.afterRound.listeners, first.afterRound.listeners);
        EXPECT_EQ(now.afterRound.timers, first.afterRound.timers);
        EXPECT_EQ(now.afterRound.transfers, 0u);
        EXPECT_LE(now.afterRound.openFiles, first.afterRound.openFiles);
        EXPECT_LE(now.most.displayObjects, first.most.displayObjects);
        EXPECT_LE(now.most.listeners, first.most.listeners);
        EXPECT_LE(now.most.timers, first.most.timers);
        EXPECT_LE(now.most.webViews, 1u);
        EXPECT_LE(now.most.openFiles, first.most.openFiles);
    }
    // Memory, from the second minute for five, from the fifth for an hour, less the console's
    // text that grew meanwhile.
    if (!longrun::underAddressSanitizer() && perMinute.size() >= 2) {
        const std::size_t from = minutes >= 10 ? 4 : 1;
        const long growth = perMinute.back().residentKiB - perMinute[from].residentKiB;
        const long consoleKiB =
            static_cast<long>(perMinute.back().consoleBytes - perMinute[from].consoleBytes) / 1024;
        std::printf("resident memory from minute %zu to minute %d: %+ld KiB, of which the console's text %+ld KiB "
                    "(%zu bytes in all)\n",
                    from + 1, minutes, growth, consoleKiB, perMinute.back().consoleBytes);
        EXPECT_LT(growth - consoleKiB, 1024) << "resident memory grew from minute " << from + 1 << " to minute " << minutes;
    }
}

} // namespace
