// The automatic player plays as a person would, through touches: it starts rounds, gets over
// or onto what comes, and restarts after a loss.
#include "activities/AutoPlayer.hpp"
#include "activities/GameProbe.hpp"
#include "Main.hpp"
#include "core/ScoreTemp.hpp"
#include "elements/PlayPause.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::Game;
using testsupport::GameFixture;

GameFixture::Options undrawn(std::uint64_t seed) {
    GameFixture::Options options;
    options.seed = seed;
    options.drawFrames = false;
    return options;
}

TEST(AutoPlayer, ReachesSeveralHundredPointsInASeededRun) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        GameFixture fixture(undrawn(seed));
        const game::AutoPlayer player(fixture.main().displayFramework());
        fixture.frames(20000);
        EXPECT_GE(game::ScoreTemp::BEST_SCORE, 300);
        EXPECT_GE(fixture.game().roundsStarted(), 2U) << "it does not restart";
    }
}

// It waits on the menu and on the game-over screen as a person would, and never taps while
// the game is paused.
TEST(AutoPlayer, LingersOnTheMenusAndLeavesAPauseAlone) {
    GameFixture fixture(undrawn(1));
    Game& game = fixture.game();
    const game::AutoPlayer player(fixture.main().displayFramework());
    ASSERT_TRUE(fixture.framesUntil([&] { return game.currentScreen == Game::GAME_SCREEN; }, 60));
    EXPECT_GE(fixture.runtime().frameCount(), 30U);
    fixture.tap(*game.playPause);
    ASSERT_TRUE(game.playPause->isPaused());
    const int taps = game.tapCount();
    fixture.frames(120);
    EXPECT_TRUE(game.playPause->isPaused());
    EXPECT_EQ(game.tapCount(), taps);
    fixture.tap(*game.playPause);
    ASSERT_TRUE(fixture.framesUntil([&] { return game.currentScreen == Game::OVER_SCREEN; }, 20000));
    const std::uint64_t over = fixture.runtime().frameCount();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.currentScreen != Game::OVER_SCREEN; }, 200));
    EXPECT_GE(fixture.runtime().frameCount() - over, 60U);
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
}

} // namespace
