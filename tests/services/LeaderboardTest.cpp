/*
 * Tests what the game does with the leaderboard: the score button opens it when signed in and
 * disappears when not, and a new best score is reported. Scores and screens come from real rounds
 * in the fixture, while the services are scripted and record each call. The moment of the sign-in
 * decides most outcomes, so each test places it before or after the tap or the round.
 */
#include "Main.hpp"
#include "ServicesSteps.hpp"
#include "activities/Game.hpp"
#include "core/ScoreTemp.hpp"
#include "elements/ScoreButton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ScoreTemp;
using testsupport::GameFixture;

TEST(ScoreButton, SignedInItOpensTheLeaderboard) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture);
    const std::string board = servicestest::leaderboardId(fixture.services());
    fixture.tap(*fixture.game().scoreButtonControl());
    fixture.tap(*fixture.game().scoreButtonControl());
    // Two taps give two calls, so opening the board once does not use the button up.
    EXPECT_EQ(servicestest::count(fixture.services(), "showLeaderboard " + board), 2);
    EXPECT_TRUE(fixture.game().scoreButtonControl()->visible());
}

TEST(ScoreButton, HiddenWithoutTheSignInItStaysHiddenAfterOne) {
    GameFixture fixture;
    const auto& button = *fixture.game().scoreButtonControl();
    // Taken while the button still shows; its centre is tapped later, when the button is hidden.
    const rt::Rectangle where = button.getBounds(nullptr);
    fixture.tap(button);
    EXPECT_FALSE(button.visible());

    servicestest::answerSignIn(fixture);
    fixture.startRound();
    fixture.loseRound();
    servicestest::backToMenu(fixture);
    EXPECT_FALSE(button.visible());
    fixture.tapAt(where.x + where.width / 2, where.y + where.height / 2);
    EXPECT_TRUE(servicestest::callsStartingWith(fixture.services(), "showLeaderboard").empty());
    // The tap on the empty place must not fall through to anything that leaves the main screen.
    EXPECT_EQ(fixture.game().currentScreen, game::Game::MAIN_SCREEN);
}

TEST(NewBest, SignedInTheNewBestIsSentOnceWhenTheRoundEnds) {
    GameFixture fixture;
    servicestest::answerSignIn(fixture);
    const std::string board = servicestest::leaderboardId(fixture.services());
    fixture.startRound();
    // Copied now, because the end of the round raises BEST_SCORE to the new score.
    const int before = ScoreTemp::BEST_SCORE;
    fixture.loseRound();
    const int score = fixture.game().score();
    ASSERT_GT(score, before);
    EXPECT_EQ(ScoreTemp::BEST_SCORE, score);
    // Compares the whole list, so a second report of the same score would fail as well.
    EXPECT_EQ(servicestest::callsStartingWith(fixture.services(), "reportScore "),
              std::vector<std::string>{"reportScore " + board + " " + std::to_string(score)});
}

// The round ends signed out, so its best is only kept locally. After the sign-in the service
// answers with a score one lower, and the game sends its own: with a best of 40 and an answer of
// 39, it reports 40.
TEST(NewBest, AboveTheBestButSignedOutItWaitsForTheNextSignIn) {
    GameFixture fixture;
    fixture.startRound();
    fixture.loseRound();
    const int best = ScoreTemp::BEST_SCORE;
    ASSERT_GT(best, 0);
    EXPECT_TRUE(servicestest::callsStartingWith(fixture.services(), "reportScore ").empty());

    servicestest::answerSignIn(fixture);
    fixture.services().answerScore(best - 1);
    fixture.turn();
    EXPECT_EQ(servicestest::callsStartingWith(fixture.services(), "reportScore "),
              std::vector<std::string>{"reportScore " + servicestest::leaderboardId(fixture.services()) + " " +
                                       std::to_string(best)});
}

TEST(NewBest, ARoundBelowTheBestSendsNothing) {
    GameFixture::Options options;
    // Stands as the stored best before the game starts, far above what a round lost this way
    // scores, so BEST_SCORE must come through unchanged.
    options.bestScoreFile = "100000";
    GameFixture fixture(options);
    servicestest::answerSignIn(fixture);
    fixture.startRound();
    fixture.loseRound();
    EXPECT_EQ(ScoreTemp::BEST_SCORE, 100000);
    EXPECT_TRUE(servicestest::callsStartingWith(fixture.services(), "reportScore ").empty());
}

} // namespace
