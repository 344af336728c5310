// The strike test and the losing sequence: which meetings with an obstacle end the round, and
// what follows a strike, in time.
#include "activities/GameProbe.hpp"
#include "elements/PlayPause.hpp"
#include "physic/body/StaticBody.hpp"
#include "support/GameFixture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using flowtest::effect;
using flowtest::gapAhead;
using flowtest::nextObstacle;
using flowtest::runnerBox;
using flowtest::velocity;
using game::Game;
using testsupport::GameFixture;

constexpr double MARGIN = 14;
constexpr double FRAME_MS = 1000.0 / 60;

double msSince(GameFixture& fixture, rt::Micros start) {
    return static_cast<double>(fixture.runtime().now() - start) / 1000.0;
}

TEST(Losing, AnObstacleScrollingIntoTheStandingRunnerEndsTheRound) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    ASSERT_NE(nextObstacle(game), nullptr);
    const rt::Rectangle runner = runnerBox(game);
    const rt::Rectangle struck = nextObstacle(game)->getBounds(&game);
    EXPECT_TRUE(runner.intersects(struck));
    EXPECT_GT(runner.bottom() - struck.top(), MARGIN);
    EXPECT_TRUE(game.characterIsStoped());
    EXPECT_EQ(velocity(game), 0);
    EXPECT_EQ(effect(), flowtest::BASH);
    EXPECT_FALSE(game::SfxGame::musicChannel->isPlaying());
}

// Two pushes, the second at the top of the first, bring the runner down on the first obstacle
// of this seed: it rests on it and runs along it, and falls off its far end unharmed.
TEST(Losing, ARunnerThatLandsOnAnObstacleRunsOnItUntilItStepsOff) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return gapAhead(game) <= 150; }, 600));
    const auto obstacle = nextObstacle(game);
    const physic::Body* top = obstacle->obstacleBody.get();
    fixture.tapPlay();
    ASSERT_TRUE(fixture.framesUntil([&] { return velocity(game) >= 0; }, 60));
    fixture.tapPlay();

    ASSERT_TRUE(fixture.framesUntil([&] { return game.runnerBody().objectToCollision() == top || game.isLose; }, 120));
    ASSERT_FALSE(game.isLose);
    EXPECT_LE(std::abs(runnerBox(game).bottom() - obstacle->getBounds(&game).top()), MARGIN);
    const double xOnLanding = obstacle->x();

    ASSERT_TRUE(fixture.framesUntil([&] { return game.runnerBody().objectToCollision() != top || game.isLose; }, 120));
    ASSERT_FALSE(game.isLose);
    EXPECT_LT(obstacle->x(), xOnLanding - 20) << "it did not run along the obstacle";
    EXPECT_LE(obstacle->getBounds(&game).right(), runnerBox(game).left() + 1) << "it left before the far end";

    ASSERT_TRUE(fixture.framesUntil(
        [&] { return game.isLose || game.runnerBody().objectToCollision() == &game.groundBodyOf(); }, 120));
    EXPECT_FALSE(game.isLose);
}

// A push from rest raises no moving-up event: until the top of the rise the runner still
// counts as standing, and the side of an obstacle ends the round.
TEST(Losing, ASideStrikeDuringARiseFromRestEndsTheRound) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    const double restingBottom = runnerBox(game).bottom();
    ASSERT_TRUE(fixture.framesUntil([&] { return gapAhead(game) <= 20; }, 600));
    fixture.tapPlay();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 60));
    EXPECT_LT(velocity(game), 0) << "not on the way up";
    EXPECT_LT(runnerBox(game).bottom(), restingBottom - MARGIN);
    EXPECT_TRUE(game.characterIsStoped());
}

// A runner that comes down beside an obstacle meets its side while airborne, harmlessly; the
// same obstacle ends the round once the runner stands beside it.
TEST(Losing, MeetingAnObstacleInTheAirIsHarmless) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return gapAhead(game) <= 100; }, 600));
    const auto obstacle = nextObstacle(game);
    fixture.tapPlay();
    int airborneMeetings = 0;
    for (int frame = 0; frame < 120 && !game.isLose; ++frame) {
        const rt::Rectangle runner = runnerBox(game);
        const rt::Rectangle side = obstacle->getBounds(&game);
        const bool meetsInTheAir = runner.intersects(side) && !game.characterIsStoped() &&
                                   std::abs(runner.bottom() - side.top()) > MARGIN;
        fixture.frames(1);
        if (meetsInTheAir && !game.characterIsStoped()) {
            ++airborneMeetings;
            EXPECT_FALSE(game.isLose) << "frame " << frame;
        }
    }
    EXPECT_GE(airborneMeetings, 1);
    ASSERT_TRUE(game.isLose);
    EXPECT_TRUE(game.characterIsStoped());
    EXPECT_TRUE(runnerBox(game).intersects(obstacle->getBounds(&game)));
}

// 0.5 s of knock-over, then 1.4 s of zoom: the game-over screen comes 1.9 s after the strike.
TEST(Losing, TheGameOverScreenComesOnePointNineSecondsAfterTheStrike) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    const rt::Micros strike = fixture.runtime().now();
    EXPECT_EQ(game.snapshot(), nullptr);

    ASSERT_TRUE(fixture.framesUntil([&] { return game.snapshot() != nullptr; }, 120));
    EXPECT_NEAR(msSince(fixture, strike), 500, FRAME_MS);
    EXPECT_DOUBLE_EQ(game.character->x(), 140);
    EXPECT_DOUBLE_EQ(game.character->y(), 395);
    EXPECT_DOUBLE_EQ(game.character->rotation(), 10.6);
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);

    ASSERT_TRUE(fixture.framesUntil([&] { return game.currentScreen == Game::OVER_SCREEN; }, 240));
    EXPECT_NEAR(msSince(fixture, strike), 1900, 2 * FRAME_MS);
    EXPECT_EQ(effect(), flowtest::GAME_OVER);
}

TEST(Losing, NooooComesAThirdOfASecondAfterBashWhileBashStillPlays) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    const auto bash = game::SfxGame::effectsChannel;
    ASSERT_EQ(bash->url(), flowtest::BASH);
    fixture.advance(299);
    EXPECT_EQ(effect(), flowtest::BASH);
    fixture.advance(1);
    ASSERT_EQ(effect(), flowtest::NOOOO);
    EXPECT_TRUE(bash->isPlaying()) << "noooo stopped bash";
    EXPECT_NEAR(bash->position(), 300, 1);
    const auto noooo = game::SfxGame::effectsChannel;
    EXPECT_EQ(noooo->startTime(), 0);
    EXPECT_EQ(noooo->loops(), 0);
    EXPECT_TRUE(noooo->isPlaying());
}

// Each strike calls lose(): two obstacles met in one step call it twice. The round lost, a
// further call changes nothing: the first "bash" plays on, the runner's fall is not started
// again, and the game-over screen comes 1.9 s after the first strike. (No seeded play gives
// two strikes in one step reliably, so the second comes as the call it would make.)
TEST(Losing, ASecondStrikeChangesNothing) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    const rt::Micros strike = fixture.runtime().now();
    const auto bash = game::SfxGame::effectsChannel;
    game.lose();
    EXPECT_EQ(game::SfxGame::effectsChannel, bash);
    fixture.advance(200);
    const double x = game.character->x();
    game.lose();
    EXPECT_EQ(game::SfxGame::effectsChannel, bash);
    EXPECT_TRUE(bash->isPlaying());
    fixture.frames(1);
    EXPECT_GT(game.character->x(), x) << "the fall started again";
    fixture.advance(300 - msSince(fixture, strike));
    ASSERT_EQ(flowtest::effect(), flowtest::NOOOO);
    const auto noooo = game::SfxGame::effectsChannel;
    ASSERT_TRUE(fixture.framesUntil([&] { return game.snapshot() != nullptr; }, 120));
    EXPECT_NEAR(msSince(fixture, strike), 500, FRAME_MS);
    fixture.advance(100);
    EXPECT_EQ(game::SfxGame::effectsChannel, noooo) << "a second noooo came";
    ASSERT_TRUE(fixture.framesUntil([&] { return game.currentScreen == Game::OVER_SCREEN; }, 240));
    EXPECT_NEAR(msSince(fixture, strike), 1900, 2 * FRAME_MS);
}

TEST(Losing, TapsKeysAndThePauseToggleChangeNothingWhileLosing) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    const int taps = game.tapCount();
    fixture.tapPlay();
    fixture.key(SDLK_SPACE);
    fixture.tap(*game.playPause);
    fixture.key(SDLK_p);
    EXPECT_EQ(game.tapCount(), taps);
    EXPECT_FALSE(game.playPause->isPaused());
    EXPECT_EQ(effect(), flowtest::BASH);
    fixture.loseRound();
    EXPECT_EQ(game.roundsStarted(), 1U);
}

} // namespace
