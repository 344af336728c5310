// The automatic player looks at the world and plans every frame: that allocates nothing. Only
// its taps do (the touch and what the game does with it).
#include "activities/AutoPlayer.hpp"
#include "activities/GameProbe.hpp"
#include "Main.hpp"
#include "support/AllocationCounter.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::Game;

TEST(AutoPlayerAllocation, FramesWithoutATapAllocateNothing) {
    testsupport::GameFixture::Options options;
    options.drawFrames = false;
    testsupport::GameFixture fixture(options);
    Game& game = fixture.game();
    rt::Stage& stage = fixture.runtime().stage();
    // The player's frame listener runs between these two.
    std::optional<testsupport::AllocationCounter> counter;
    int taps = 0;
    std::string screen;
    const rt::ListenerHandle before = stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        taps = game.tapCount();
        screen = game.currentScreen;
        counter.emplace();
    });
    const game::AutoPlayer player(fixture.main().displayFramework());
    int planned = 0, allocating = 0;
    const rt::ListenerHandle after = stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        const std::size_t allocations = counter->count();
        counter.reset();
        const bool tapped = game.tapCount() != taps || game.currentScreen != screen;
        if (tapped || game.currentScreen != Game::GAME_SCREEN || game.isLose) return;
        ++planned;
        if (allocations > 0) ++allocating;
    });
    fixture.frames(6000);
    stage.removeEventListener(before);
    stage.removeEventListener(after);
    EXPECT_GT(planned, 3000);
    EXPECT_EQ(allocating, 0) << "of " << planned << " frames of play without a tap";
}

} // namespace
