/*
 * Checks what the game asks of the services from boot through the sign-in answer to the banner,
 * mostly by comparing the whole list of recorded calls, so that an extra or misplaced call fails
 * too. Answers are scripted and may succeed, fail, repeat or never come. The last test replaces
 * the services with factories that yield none and plays a round offline.
 */
#include "Main.hpp"
#include "ServicesSteps.hpp"
#include "activities/Game.hpp"
#include "elements/ScoreButton.hpp"
#include "extension/GameServices.hpp"
#include "runtime/Error.hpp"
#include "services/AdsGame.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::Main;
using testsupport::GameFixture;

const std::string INITIALIZE =
    "initialize savedGames=0 turnBasedMultiplayer=0 connectAtStart=1 maxAutoSignInAttempts=3 showPopups=1";
const std::string INIT_BANNER =
    "initBanner ca-app-pub-7301954862031475/4162839507 LARGE_BANNER BOTTOM_CENTER testDevice= testMode=0";

// Five seconds pass without an answer, and the list must still hold the one initialising call: no
// repeat, no score request and no banner.
TEST(SignIn, TheBootInitialisesTheServicesWithTheGamesOptionsAndWaits) {
    GameFixture fixture;
    fixture.advance(5000);
    EXPECT_EQ(fixture.services().calls(), std::vector<std::string>{INITIALIZE});
    EXPECT_FALSE(Main::googlePlayGameServicesEnabled);
}

TEST(SignIn, EitherAnswerSetsTheBannerUpAndOnlySuccessAsksForTheScore) {
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn);
        GameFixture fixture;
        servicestest::answerSignIn(fixture, signedIn);
        EXPECT_EQ(Main::googlePlayGameServicesEnabled, signedIn);
        // The expected list is built in call order: the score request, when signed in, comes
        // before the banner is set up. The leaderboard's id is read back from the recorded
        // request, so its place and arguments are checked here but not its value.
        std::vector<std::string> expected{INITIALIZE};
        if (signedIn) expected.push_back("requestPlayerScore " + servicestest::leaderboardId(fixture.services()) +
                                         " ALL_TIME SOCIAL");
        expected.push_back(INIT_BANNER);
        expected.push_back("loadBanner");
        EXPECT_EQ(fixture.services().calls(), expected);

        servicestest::answerBannerLoaded(fixture);
        EXPECT_EQ(servicestest::count(fixture.services(), "showBanner"), 1);
        EXPECT_TRUE(fixture.services().isBannerShown());
    }
}

// The success comes first and the failure second: the flag set by the success must survive.
TEST(SignIn, AFailedSignInIsNeverTakenBackByALaterFailure) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture, true);
    servicestest::answerSignIn(fixture, false);
    EXPECT_TRUE(Main::googlePlayGameServicesEnabled);
}

// Each answer sets the banner up and loads it, hence two of both calls. A listener added each time
// would answer one loaded banner with two showBanner calls, so the single call shows that there is
// one listener.
TEST(SignIn, AFurtherAnswerSetsTheBannerUpAgainWithOneListener) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture, false);
    servicestest::answerSignIn(fixture, true);
    EXPECT_EQ(servicestest::count(fixture.services(), INIT_BANNER), 2);
    EXPECT_EQ(servicestest::count(fixture.services(), "loadBanner"), 2);
    servicestest::answerBannerLoaded(fixture);
    EXPECT_EQ(servicestest::count(fixture.services(), "showBanner"), 1);
}

TEST(SignIn, WithoutAnyAnswerTheGameIsPlayedOfflineAndTheBannerNeverSetUp) {
    GameFixture fixture;
    fixture.startRound();
    fixture.loseRound();
    servicestest::backToMenu(fixture);
    // A whole round and the return to the menu add no call to the one made at boot.
    EXPECT_EQ(fixture.services().calls(), std::vector<std::string>{INITIALIZE});
    EXPECT_FALSE(game::AdsGame::isBannerLoaded);
}

// A way for the services to be absent; the factory takes the place of the fixture's own.
struct Unavailable {
    std::string name;
    ext::GameServices::Factory factory;
};

TEST(SignIn, ServicesThatCannotBeMadeLeaveTheGameOfflineWithoutABanner) {
    const std::vector<Unavailable> cases = {
        {"nothing installed", nullptr},
        {"a factory that throws an error", []() -> std::unique_ptr<ext::GameServices> { throw rt::Error("none"); }},
        {"a factory that throws anything else",
         []() -> std::unique_ptr<ext::GameServices> { throw std::runtime_error("none"); }},
        {"a factory that makes nothing", [] { return std::unique_ptr<ext::GameServices>(); }},
    };
    // An empty factory, one that throws either kind of exception and one that returns null must
    // all end in the same state: no services object, and a game that still boots and plays.
    for (const Unavailable& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture::Options options;
        options.services = c.factory;
        GameFixture fixture(options);
        EXPECT_EQ(Main::playGames, nullptr);
        fixture.startRound();
        fixture.loseRound();
        servicestest::backToMenu(fixture);
        fixture.tap(*fixture.game().scoreButtonControl());
        // With no leaderboard to open, the score button is expected to be hidden after the tap.
        EXPECT_FALSE(fixture.game().scoreButtonControl()->visible());
        EXPECT_FALSE(Main::googlePlayGameServicesEnabled);
        EXPECT_FALSE(game::AdsGame::isBannerLoaded);
        // The count stays at the one round started above, so neither the menu nor the score button
        // began another.
        EXPECT_EQ(fixture.game().roundsStarted(), 1u);
    }
}

} // namespace
