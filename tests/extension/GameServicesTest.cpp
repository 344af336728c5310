/*
 * Checks the contract of the game services: how the one shared instance is made, kept and ended,
 * and how each backend answers. The shared instance depends on two things that the tests vary
 * separately, an installed factory and a live Headless runtime, and it is made on demand by
 * instance(). The backend tests skip that shared object and build their own, attach an AnswerLog
 * to it, make calls, and then move the runtime on with turn() or advance(). An answer can only be
 * seen after that step, so the log is checked both before and after it.
 */
#include "extension/GameServicesFactory.hpp"
#include "extension/LocalGameServices.hpp"
#include "extension/OffGameServices.hpp"
#include "runtime/Error.hpp"
#include "support/AnswerLog.hpp"
#include "support/Headless.hpp"
#include "support/ScriptedGameServices.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ext::GameServices;
using ext::GameServicesResponse;

// The installed factory outlives a single test body, so these tests share global state and have to
// clean it up. The tests that build services directly need no such fixture.
class GameServicesInstance : public ::testing::Test {
protected:
    // The factories capture the fixture or locals of the test, so none may stay installed once the
    // test is over.
    void TearDown() override { GameServices::uninstall(); }

    // Each run of the factory adds one to `made`, which tells a newly made object from a reused
    // one. The lambda holds `this`, so it must not be called after the fixture is gone.
    GameServices::Factory counting() {
        return [this] {
            ++made;
            return std::make_unique<testsupport::ScriptedGameServices>();
        };
    }
    int made = 0;
};

TEST_F(GameServicesInstance, IsMadeOnceByTheInstalledFactoryAndThrowsWhenItCannotBe) {
    EXPECT_THROW(GameServices::instance(), rt::Error); // nothing installed
    GameServices::install(counting());
    EXPECT_THROW(GameServices::instance(), rt::Error); // no runtime
    testsupport::Headless app;
    GameServices& first = GameServices::instance();
    EXPECT_EQ(&GameServices::instance(), &first);
    // Still one after three calls to instance() since the install: the call without a runtime
    // never got as far as the factory, and the last one reused the object.
    EXPECT_EQ(made, 1);

    // Whatever a factory throws must reach the caller as rt::Error: the library's own error, a
    // standard exception, failed allocation, and even an int, which no handler for std::exception
    // would catch.
    const std::vector<GameServices::Factory> failing = {
        []() -> std::unique_ptr<GameServices> { throw rt::IOError("no storage"); },
        []() -> std::unique_ptr<GameServices> { throw std::runtime_error("no display"); },
        []() -> std::unique_ptr<GameServices> { throw std::bad_alloc(); },
        []() -> std::unique_ptr<GameServices> { throw 7; },
    };
    for (const GameServices::Factory& factory : failing) {
        GameServices::install(factory);
        EXPECT_THROW(GameServices::instance(), rt::Error);
    }
    // A factory that returns null without throwing counts as a failure too, so instance() never
    // has to hand out a reference to nothing.
    GameServices::install([] { return std::unique_ptr<GameServices>(); });
    EXPECT_THROW(GameServices::instance(), rt::Error);
    GameServices::uninstall();
    EXPECT_THROW(GameServices::instance(), rt::Error);
}

TEST_F(GameServicesInstance, ANewRuntimeGetsANewObject) {
    GameServices::install(counting());
    {
        testsupport::Headless first;
        GameServices::instance();
        GameServices::instance();
    }
    EXPECT_EQ(made, 1);
    testsupport::Headless second;
    GameServices::instance();
    EXPECT_EQ(made, 2);
}

TEST_F(GameServicesInstance, EndsWithItsRuntimeOrWhenAnotherFactoryIsInstalled) {
    // Counts destructions through a reference, because the count must still be readable after the
    // object is gone. `ended` is therefore declared before the runtimes and outlives every
    // Watched.
    struct Watched : testsupport::ScriptedGameServices {
        explicit Watched(int& ended) : ended(ended) {}
        ~Watched() override { ++ended; }
        int& ended;
    };
    int ended = 0;
    GameServices::install([&ended] { return std::make_unique<Watched>(ended); });
    {
        testsupport::Headless app;
        GameServices::instance();
        EXPECT_EQ(ended, 0);
    }
    // Leaving the block ended the runtime and its object with it, while the factory stayed
    // installed and serves the next runtime.
    EXPECT_EQ(ended, 1);
    testsupport::Headless app;
    GameServices::instance();
    GameServices::install(counting());
    // Already two before instance() is called again: installing a factory ends the current object
    // at once, not when its replacement is made.
    EXPECT_EQ(ended, 2);
    GameServices::instance();
    EXPECT_EQ(made, 1);
}

// The first runtime ends with a banner on show and another load under way. Neither the shown
// state, nor the pending answer, nor a display child may carry over into the second runtime.
TEST_F(GameServicesInstance, ALocalObjectLeftBusyByAnEndedRuntimeIsReplaced) {
    GameServices::install([this] {
        ++made;
        return ext::makeGameServices("local");
    });
    {
        testsupport::Headless first;
        GameServices& services = GameServices::instance();
        services.signIn();
        services.showLeaderboard("board");
        services.initBanner({});
        services.loadBanner();
        // Ten milliseconds past the default delay, so the first load has finished and showBanner()
        // has something to show.
        first.advance(ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS + 10);
        services.showBanner();
        services.loadBanner(); // still loading when the runtime ends
        ASSERT_TRUE(services.isBannerShown());
    }
    testsupport::Headless second;
    testsupport::AnswerLog log(GameServices::instance());
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(GameServices::instance().isBannerShown());
    // Leaves time for a late answer from the first runtime to turn up, if one had survived.
    second.advance(5000);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(second.stage().numChildren(), 0);
}

TEST(GameServicesFactory, MakesTheNamedBackendAndRefusesOtherNames) {
    testsupport::Headless app;
    EXPECT_NE(dynamic_cast<ext::LocalGameServices*>(ext::makeGameServices("local").get()), nullptr);
    EXPECT_NE(dynamic_cast<ext::OffGameServices*>(ext::makeGameServices("off").get()), nullptr);
    EXPECT_NE(ext::makeGameServices(ext::DEFAULT_BACKEND), nullptr);
    // Names are matched exactly: a capital letter or a trailing space is enough to be refused.
    for (const char* name : {"", "online", "Local", "local "}) {
        EXPECT_THROW(ext::makeGameServices(name), rt::Error) << name;
    }
}

struct AnsweredCall {
    std::string name;
    std::function<void(GameServices&)> call;
};

// Calls that owe an answer whether they succeed or fail, which is why asking for a score without
// signing in and loading a banner before initBanner are listed too.
const std::vector<AnsweredCall> ANSWERED_CALLS = {
    {"initialize", [](GameServices& s) { s.initialize({}); }},
    {"signIn", [](GameServices& s) { s.signIn(); }},
    {"requestPlayerScore",
     [](GameServices& s) { s.requestPlayerScore("board", ext::TimeSpan::ALL_TIME, ext::Collection::SOCIAL); }},
    {"requestPlayerScore signed in", [](GameServices& s) {
         s.signIn();
         s.requestPlayerScore("board", ext::TimeSpan::ALL_TIME, ext::Collection::SOCIAL);
     }},
    {"loadBanner", [](GameServices& s) {
         s.initBanner({});
         s.loadBanner();
     }},
    {"loadBanner before initBanner", [](GameServices& s) { s.loadBanner(); }},
};

TEST(GameServicesAnswers, ComeAtALaterTurnNeverInsideTheCall) {
    for (std::string_view backend : ext::BACKENDS) {
        testsupport::Headless app;
        for (const AnsweredCall& c : ANSWERED_CALLS) {
            SCOPED_TRACE(std::string(backend) + " " + c.name);
            const auto services = ext::makeGameServices(backend);
            testsupport::AnswerLog log(*services);
            c.call(*services);
            // Nothing may arrive while the caller is still inside its own call; the answer needs
            // the turn or the delay that follows.
            EXPECT_EQ(log.size(), 0u);
            app.turn();
            app.advance(ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS + 100);
            // At least one rather than exactly one, since an entry may make two calls that answer,
            // such as signIn followed by requestPlayerScore.
            EXPECT_GE(log.size(), 1u);
        }
    }
}

TEST(GameServicesAnswers, AreDroppedWhenTheObjectIsGoneBeforeTheyArrive) {
    testsupport::Headless app;
    auto services = ext::makeGameServices("local");
    testsupport::AnswerLog log(*services);
    services->signIn();
    // Destroys the object between the request and the turn that would have delivered its answer.
    services.reset();
    app.turn();
    EXPECT_EQ(log.size(), 0u);
}

// An empty `answers` means that initialize() must stay silent.
struct SignInCase {
    std::string backend;
    ext::SignInOptions options;
    std::vector<GameServicesResponse> answers;
};

TEST(GameServicesSignIn, AnswersOnceAtStartOnlyWhenTheOptionsSaySo) {
    ext::SignInOptions noConnect;
    noConnect.connectAtStart = false;
    // connectAtStart keeps its default of true here, so zero attempts alone must be enough to
    // prevent the automatic sign-in.
    ext::SignInOptions noAutomaticAttempts;
    noAutomaticAttempts.maxAutoSignInAttempts = 0;
    const std::vector<SignInCase> cases = {
        {"local", {}, {GameServicesResponse::SIGNED_IN}},
        {"off", {}, {GameServicesResponse::SIGN_IN_FAILED}},
        {"local", noConnect, {}},
        {"off", noConnect, {}},
        {"local", noAutomaticAttempts, {}},
    };
    testsupport::Headless app;
    for (const SignInCase& c : cases) {
        SCOPED_TRACE(c.backend + " " + std::to_string(c.answers.size()));
        const auto services = ext::makeGameServices(c.backend);
        testsupport::AnswerLog log(*services);
        services->initialize(c.options);
        app.advance(100);
        std::vector<GameServicesResponse> seen;
        for (const auto& e : log.gameServices()) seen.push_back(e.responseCode);
        EXPECT_EQ(seen, c.answers);
    }
}

TEST(GameServicesOff, FailsEverythingThatAnswersAndShowsNothing) {
    testsupport::Headless app;
    ext::OffGameServices services;
    testsupport::AnswerLog log(services);
    services.signIn();
    services.requestPlayerScore("board", ext::TimeSpan::ALL_TIME, ext::Collection::SOCIAL);
    services.initBanner({});
    services.loadBanner();
    app.advance(5000);
    services.showBanner();
    services.showLeaderboard("board");
    // Two answers for the sign-in and the score request, in the order they were asked;
    // showLeaderboard adds none.
    ASSERT_EQ(log.gameServices().size(), 2u);
    EXPECT_EQ(log.gameServices()[0].responseCode, GameServicesResponse::SIGN_IN_FAILED);
    EXPECT_EQ(log.gameServices()[1].responseCode, GameServicesResponse::SCORE_LOAD_FAILED);
    ASSERT_EQ(log.ads().size(), 1u);
    EXPECT_EQ(log.ads()[0].responseCode, ext::AdsResponse::BANNER_FAILED_TO_LOAD);
    EXPECT_EQ(log.ads()[0].errorCode, ext::AdError::NO_FILL);
    EXPECT_FALSE(services.isBannerShown());
    EXPECT_EQ(app.stage().numChildren(), 0);
}

TEST(ScriptedServices, RecordEveryCallAndAnswerOnlyWhenTold) {
    testsupport::Headless app;
    testsupport::ScriptedGameServices services;
    testsupport::AnswerLog log(services);
    services.initialize({});
    services.requestPlayerScore("board", ext::TimeSpan::WEEKLY, ext::Collection::PUBLIC);
    services.reportScore("board", 800);
    services.unlockAchievement("first");
    ext::BannerOptions banner;
    banner.adUnitId = "unit";
    services.initBanner(banner);
    services.loadBanner();
    services.showBanner();
    EXPECT_FALSE(services.isBannerShown()); // not loaded yet
    app.advance(5000);
    EXPECT_EQ(log.size(), 0u);

    services.answerSignIn(true);
    services.answerScore(500);
    services.answerBannerLoaded();
    // The answer methods only queue their answers; delivery waits for the next turn, as with the
    // real backends.
    EXPECT_EQ(log.size(), 0u);
    app.turn();
    ASSERT_EQ(log.gameServices().size(), 2u);
    EXPECT_EQ(log.gameServices()[0].responseCode, GameServicesResponse::SIGNED_IN);
    ASSERT_TRUE(log.gameServices()[1].score.has_value());
    EXPECT_EQ(log.gameServices()[1].score->rawScore, 500);
    // answerScore() was given only the number; the board and the time span come from the earlier
    // requestPlayerScore call.
    EXPECT_EQ(log.gameServices()[1].score->leaderboardId, "board");
    EXPECT_EQ(log.gameServices()[1].score->span, ext::TimeSpan::WEEKLY);
    ASSERT_EQ(log.ads().size(), 1u);
    services.showBanner();
    EXPECT_TRUE(services.isBannerShown());
    services.hideBanner();
    EXPECT_FALSE(services.isBannerShown());
    // Queries are recorded along with commands, so each isBannerShown() check above has its own
    // entry, and adding or removing one changes this list. The answer methods leave no entry.
    EXPECT_EQ(services.calls(), (std::vector<std::string>{
                                    "initialize savedGames=0 turnBasedMultiplayer=0 connectAtStart=1 "
                                    "maxAutoSignInAttempts=3 showPopups=1",
                                    "requestPlayerScore board WEEKLY PUBLIC",
                                    "reportScore board 800",
                                    "unlockAchievement first",
                                    "initBanner unit LARGE_BANNER BOTTOM_CENTER testDevice= testMode=0",
                                    "loadBanner",
                                    "showBanner",
                                    "isBannerShown",
                                    "showBanner",
                                    "isBannerShown",
                                    "hideBanner",
                                    "isBannerShown",
                                }));
}

} // namespace
