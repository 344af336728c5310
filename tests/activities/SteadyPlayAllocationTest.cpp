// Its own program: the allocation counter replaces the global operator new.
//
// Steady play allocates nothing: once a few rounds have been played and lost and a sky bonus
// has been won, so that the game's pools (obstacles, sound channels, timer records, touches)
// have reached the sizes play needs, no frame of play calls operator new: not the player's
// taps, the sounds they start, the spawner's insertions, the score's ticks and text, the blinks
// of the tap hint and of the bonus notice, nor the physics.
#include "Main.hpp"
#include "activities/AutoPlayer.hpp"
#include "activities/GameProbe.hpp"
#include "elements/More100.hpp"
#include "elements/PlayPause.hpp"
#include "support/AllocationCounter.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using game::Game;

constexpr int WARM_UP_ROUNDS = 3;
constexpr int FRAMES = 5000;

bool inPlay(const Game& game) {
    return game.currentScreen == Game::GAME_SCREEN && !game.isLose && !game.playPause->isPaused();
}

TEST(SteadyPlayAllocation, FramesOfPlayAfterAWarmUpAllocateNothing) {
    testsupport::GameFixture::Options options;
    options.seed = 7;
    options.drawFrames = false;
    testsupport::GameFixture fixture(options);
    const game::AutoPlayer player(fixture.main().displayFramework());
    Game& game = fixture.game();

    bool skyBonusWon = false;
    ASSERT_TRUE(fixture.framesUntil(
        [&] {
            skyBonusWon = skyBonusWon || flowtest::shown<game::More100>(game) != nullptr;
            return skyBonusWon && game.roundsStarted() > WARM_UP_ROUNDS;
        },
        60 * 60 * 60))
        << "rounds: " << game.roundsStarted() << ", sky bonus: " << skyBonusWon;

    // What the counted frames did, so that the count is known to cover it.
    int counted = 0, allocating = 0, taps = 0, insertions = 0, scoreTicks = 0;
    std::size_t allocations = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const bool wasInPlay = inPlay(game);
        const int tapCount = game.tapCount();
        const auto* newest = game::Obstacle::obstacleList.empty() ? nullptr : game::Obstacle::obstacleList.back().get();
        const std::int32_t score = game.score();
        std::size_t inFrame = 0;
        {
            const testsupport::AllocationCounter counter;
            fixture.frames(1);
            inFrame = counter.count();
        }
        // The frame that loses a round, and the screens between rounds, are not steady play.
        if (!wasInPlay || !inPlay(game)) continue;
        ++counted;
        allocations += inFrame;
        if (inFrame > 0) ++allocating;
        if (game.tapCount() > tapCount) ++taps;
        if (!game::Obstacle::obstacleList.empty() && game::Obstacle::obstacleList.back().get() != newest) ++insertions;
        if (game.score() > score) ++scoreTicks;
    }
    EXPECT_GT(counted, FRAMES / 2);
    EXPECT_GT(taps, 50);
    EXPECT_GT(insertions, 50);
    EXPECT_GT(scoreTicks, 50);
    EXPECT_EQ(allocations, 0u) << "in " << allocating << " of " << counted << " frames of play";
}

} // namespace
