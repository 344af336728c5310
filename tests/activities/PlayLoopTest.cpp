// The play loop's clock: the score tick, the sky bonus, the rising speed and what a pause stops.
#include "activities/GameProbe.hpp"
#include "core/Speed.hpp"
#include "elements/More100.hpp"
#include "elements/PlayPause.hpp"
#include "elements/StartButton.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using flowtest::velocity;
using game::Game;
using game::Speed;
using testsupport::GameFixture;

constexpr double SPEED_STEP = 0.00025;

// The first tick comes 800 ms after the round starts and 800 ms after it resumes; the time
// played before a pause does not carry over.
TEST(PlayLoop, TheScoreGrowsBySevenEvery800MsOfPlay) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.tap(*game.startButtonControl());
    fixture.advance(799);
    EXPECT_EQ(game.score(), 0);
    fixture.advance(1);
    EXPECT_EQ(game.score(), 7);
    fixture.advance(400);
    fixture.tap(*game.playPause);
    fixture.advance(5000);
    EXPECT_EQ(game.score(), 7) << "ticked while paused";
    fixture.tap(*game.playPause);
    fixture.advance(799);
    EXPECT_EQ(game.score(), 7);
    fixture.advance(1);
    EXPECT_EQ(game.score(), 14);
    ASSERT_FALSE(game.isLose);
}

// Four pushes, each at the top of the rise before, take the runner's centre above the top
// edge: 100 points, the notice and the cry, once for the flight however long it stays up.
// Over the round, n ticks and k sky bonuses make 7n + 100k.
TEST(PlayLoop, TheScoreIsSevenPerTickAndAHundredPerSkyBonus) {
    GameFixture fixture;
    Game& game = fixture.game();
    const rt::Micros start = fixture.runtime().now();
    fixture.tap(*game.startButtonControl());
    for (int push = 2; push <= 4; ++push) {
        ASSERT_TRUE(fixture.framesUntil([&] { return velocity(game) >= 0; }, 60));
        fixture.tapPlay();
    }
    int bonuses = 0;
    int framesAbove = 0;
    bool aboveSinceLanding = false;
    std::int32_t scoreBefore = game.score();
    while (!game.isLose && fixture.runtime().now() - start < 60'000'000) {
        fixture.frames(1);
        if (game.characterIsStoped()) aboveSinceLanding = false;
        if (game.character->y() > 0) {
            scoreBefore = game.score();
            continue;
        }
        ++framesAbove;
        if (aboveSinceLanding) continue;
        aboveSinceLanding = true;
        ++bonuses;
        // A tick may come in the same frame.
        const std::int32_t gained = game.score() - scoreBefore;
        EXPECT_TRUE(gained == 100 || gained == 107) << gained;
        EXPECT_NE(flowtest::shown<game::More100>(game), nullptr);
        ASSERT_NE(game::SfxGame::effectsChannel, nullptr);
        EXPECT_EQ(flowtest::effect(), flowtest::AAAAHHH);
        EXPECT_EQ(game::SfxGame::effectsChannel->startTime(), 950);
    }
    ASSERT_TRUE(game.isLose);
    EXPECT_EQ(bonuses, 1);
    EXPECT_GT(framesAbove, 1);
    const auto ticks = static_cast<int>((fixture.runtime().now() - start) / 800'000);
    EXPECT_EQ(game.score(), 7 * ticks + 100 * bonuses);
}

TEST(PlayLoop, TheSkyNoticeShowsForTwoSeconds) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.tap(*game.startButtonControl());
    for (int push = 2; push <= 4; ++push) {
        ASSERT_TRUE(fixture.framesUntil([&] { return velocity(game) >= 0; }, 60));
        fixture.tapPlay();
    }
    ASSERT_TRUE(fixture.framesUntil([&] { return flowtest::shown<game::More100>(game) != nullptr; }, 120));
    fixture.advance(1990);
    EXPECT_NE(flowtest::shown<game::More100>(game), nullptr);
    fixture.advance(20);
    EXPECT_EQ(flowtest::shown<game::More100>(game), nullptr);
}

// From 3, set while the world is built, by 0.00025 on each frame of play, and never on the
// main screen, while paused, while losing or on the game-over screen.
TEST(PlayLoop, TheSpeedRisesOnFramesOfPlayOnly) {
    GameFixture fixture;
    Game& game = fixture.game();
    EXPECT_EQ(Speed::SPEED, 3);
    fixture.frames(30);
    EXPECT_EQ(Speed::SPEED, 3) << "on the main screen";

    fixture.tap(*game.startButtonControl());
    double expected = 3;
    for (int frame = 0; frame < 40; ++frame) {
        fixture.frames(1);
        expected += SPEED_STEP;
        ASSERT_EQ(Speed::SPEED, expected) << "frame " << frame;
    }
    fixture.tap(*game.playPause);
    fixture.frames(30);
    EXPECT_EQ(Speed::SPEED, expected) << "while paused";
    fixture.tap(*game.playPause);

    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    const double atLoss = Speed::SPEED;
    fixture.frames(30);
    EXPECT_EQ(Speed::SPEED, atLoss) << "while losing";
    fixture.loseRound();
    fixture.frames(30);
    EXPECT_EQ(Speed::SPEED, atLoss) << "on the game-over screen";
}

// About 12,000 frames of play take the speed from 3 to 6: the register is set as they leave it.
TEST(PlayLoop, TheSpeedStopsAtItsFirstValueNotBelowSix) {
    GameFixture fixture;
    fixture.startRound();
    double lastBelow = 3;
    while (lastBelow + SPEED_STEP < 6) lastBelow += SPEED_STEP;
    Speed::SPEED = lastBelow;
    fixture.frames(1);
    const double firstNotBelow = lastBelow + SPEED_STEP;
    EXPECT_EQ(Speed::SPEED, firstNotBelow);
    EXPECT_GE(firstNotBelow, 6);
    fixture.frames(5);
    EXPECT_EQ(Speed::SPEED, firstNotBelow);
}

TEST(PlayLoop, APauseStopsTheWorldAndIgnoresTaps) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([&] { return flowtest::nextObstacle(game) != nullptr; }, 300));
    fixture.tap(*game.playPause);
    const auto obstacle = flowtest::nextObstacle(game);
    const double obstacleX = obstacle->x();
    const std::size_t obstacles = game::Obstacle::obstacleList.size();
    const std::int32_t score = game.score();
    const double runnerY = game.character->y();
    fixture.advance(3000);
    fixture.tapPlay();
    EXPECT_EQ(obstacle->x(), obstacleX);
    EXPECT_EQ(game::Obstacle::obstacleList.size(), obstacles) << "the spawner ran";
    EXPECT_EQ(game.score(), score);
    EXPECT_EQ(game.character->y(), runnerY);
    EXPECT_EQ(game.tapCount(), 0);
    fixture.tap(*game.playPause);
    fixture.frames(1);
    EXPECT_LT(obstacle->x(), obstacleX);
}

} // namespace
