/*
 * Follows the advertising banner through the screens by the calls the game makes on scripted
 * services. Each test signs in, answers the banner request at a chosen moment, moves between
 * screens, and compares the calls recorded since the last look. A loaded banner first shows on a
 * main screen; from then on it also shows at game over and is hidden at each round start. Since a
 * look empties the record, every expected list covers only the steps after the one before it.
 */
#include "ServicesSteps.hpp"
#include "activities/Game.hpp"
#include "elements/StartButton.hpp"
#include "extension/AdsEvent.hpp"
#include "extension/GameServices.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::GameFixture;

using Calls = std::vector<std::string>;

// What the game asked of the banner since the last look, and whether the banner shows now.
struct BannerSeen {
    Calls calls;
    bool shown;
};

// Copies the banner calls out first, then asks for the state, because that question is itself
// recorded and would otherwise appear among the game's calls. Clearing comes last and drops all
// calls, not just those of the banner.
BannerSeen seen(GameFixture& fixture) {
    BannerSeen result{{}, false};
    for (const std::string& call : fixture.services().calls()) {
        if (call == "showBanner" || call == "hideBanner" || call == "isBannerShown") result.calls.push_back(call);
    }
    // The look itself is recorded too: forgotten with the rest.
    result.shown = fixture.services().isBannerShown();
    fixture.services().clearCalls();
    return result;
}

Calls bannerCalls(GameFixture& fixture) { return seen(fixture).calls; }

TEST(Banner, ShowsOnTheMainAndGameOverScreensAndHidesAtEachRoundStart) {
    GameFixture fixture;
    // The sign-in is answered with false here and with the default elsewhere; the banner shows
    // after either.
    servicestest::answerSignIn(fixture, false);
    servicestest::answerBannerLoaded(fixture); // on the main screen: shown at once
    EXPECT_EQ(bannerCalls(fixture), Calls{"showBanner"});
    fixture.startRound();
    BannerSeen atStart = seen(fixture);
    // The game asks first and hides only a banner that is showing. The parentheses are needed
    // because the macro would split the braced list at its comma.
    EXPECT_EQ(atStart.calls, (Calls{"isBannerShown", "hideBanner"}));
    EXPECT_FALSE(atStart.shown);
    fixture.loseRound();
    BannerSeen atGameOver = seen(fixture);
    EXPECT_EQ(atGameOver.calls, Calls{"showBanner"});
    EXPECT_TRUE(atGameOver.shown);
    // Restart passes through the main screen: shown, then hidden again at once.
    fixture.tap(*fixture.game().restartButtonControl());
    EXPECT_EQ(bannerCalls(fixture), (Calls{"showBanner", "isBannerShown", "hideBanner"}));
    fixture.loseRound();
    // Called only to empty the record, so that the next look holds just the return to the menu.
    bannerCalls(fixture);
    servicestest::backToMenu(fixture);
    BannerSeen onMenu = seen(fixture);
    EXPECT_EQ(onMenu.calls, Calls{"showBanner"});
    EXPECT_TRUE(onMenu.shown);
}

// Being loaded is not enough to show: the game over screen leaves the banner alone until a main
// screen has shown it once. After that the next round hides it and its end shows it again, which
// the last list checks.
TEST(Banner, LoadedDuringARoundItStaysHiddenUntilTheMainScreenIsBuiltAgain) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture);
    fixture.startRound();
    servicestest::answerBannerLoaded(fixture);
    fixture.loseRound();
    BannerSeen atGameOver = seen(fixture);
    EXPECT_EQ(atGameOver.calls, Calls{});
    EXPECT_FALSE(atGameOver.shown);
    servicestest::backToMenu(fixture);
    BannerSeen onMenu = seen(fixture);
    EXPECT_EQ(onMenu.calls, Calls{"showBanner"});
    EXPECT_TRUE(onMenu.shown);
    fixture.startRound();
    fixture.loseRound();
    EXPECT_EQ(bannerCalls(fixture), (Calls{"isBannerShown", "hideBanner", "showBanner"}));
}

// The moment of loading differs from the test above, the rule does not: the answer shows nothing
// on the screen already open.
TEST(Banner, LoadedOnTheGameOverScreenItFirstShowsOnTheMainScreen) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture);
    fixture.startRound();
    fixture.loseRound();
    servicestest::answerBannerLoaded(fixture);
    EXPECT_EQ(bannerCalls(fixture), Calls{});
    servicestest::backToMenu(fixture);
    EXPECT_EQ(bannerCalls(fixture), Calls{"showBanner"});
}

// Answers posted before the boot arrive before the display framework has made the game.
TEST(Banner, LoadedBeforeTheGameExistsItShowsOnTheFirstMainScreen) {
    GameFixture::Options options;
    options.beforeBoot = [](testsupport::Headless&) {
        // The instance is already the scripted one before the boot; a reference cast throws if it
        // is anything else, so the test cannot go on with other services.
        auto& services = dynamic_cast<testsupport::ScriptedGameServices&>(ext::GameServices::instance());
        services.answerSignIn(false);
        services.answerBannerLoaded();
    };
    GameFixture fixture(options);
    EXPECT_EQ(bannerCalls(fixture), Calls{"showBanner"});
}

// No answer about the banner is given, so the restart passes a main screen and a round start
// without even isBannerShown being called.
TEST(Banner, HideBeforeTheBannerHasLoadedDoesNotAskTheBanner) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture);
    fixture.startRound();
    fixture.loseRound();
    fixture.tap(*fixture.game().restartButtonControl());
    EXPECT_EQ(bannerCalls(fixture), Calls{});
}

TEST(Banner, OneThatFailsOrAnswersAnythingElseIsNeverShown) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture);
    fixture.services().answerBannerFailed(ext::AdError::NETWORK_ERROR);
    // Every answer here is something other than a loaded banner, including the full-screen kind of
    // loaded and the bare number 99. The screens are then walked through once, and none of them
    // may touch the banner.
    for (ext::AdsResponse other : {ext::AdsResponse::BANNER_OPENED, ext::AdsResponse::BANNER_LEFT_APPLICATION,
                                   ext::AdsResponse::BANNER_CLOSED, ext::AdsResponse::FULL_SCREEN_LOADED,
                                   ext::AdsResponse::FULL_SCREEN_FAILED_TO_LOAD, ext::AdsResponse::FULL_SCREEN_OPENED,
                                   ext::AdsResponse::FULL_SCREEN_LEFT_APPLICATION, ext::AdsResponse::FULL_SCREEN_CLOSED,
                                   static_cast<ext::AdsResponse>(99)}) {
        fixture.services().answer(ext::AdsEvent(other));
    }
    fixture.turn();
    fixture.startRound();
    fixture.loseRound();
    servicestest::backToMenu(fixture);
    EXPECT_EQ(bannerCalls(fixture), Calls{});
}

} // namespace
