// The game released while what it started is pending: nothing of it runs afterwards.
#include "activities/GameProbe.hpp"
#include "animation/HideShowAnimation.hpp"
#include "elements/More100.hpp"
#include "elements/StartButton.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::Game;
using testsupport::GameFixture;

// Once the blinker, which outlives any game, is stopped, no timer of the runtime is left.
void expectNothingPending(GameFixture& fixture) {
    game::HideShowAnimation::stop();
    EXPECT_EQ(fixture.runtime().timers().size(), 0u);
    fixture.advance(5000);
    fixture.frames(10);
}

TEST(Release, WithinTwoSecondsOfASkyBonus) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.tap(*game.startButtonControl());
    for (int push = 2; push <= 4; ++push) {
        ASSERT_TRUE(fixture.framesUntil([&] { return flowtest::velocity(game) >= 0; }, 60));
        fixture.tapPlay();
    }
    ASSERT_TRUE(fixture.framesUntil([&] { return flowtest::shown<game::More100>(game) != nullptr; }, 120));
    fixture.advance(500);
    fixture.release();
    expectNothingPending(fixture);
}

TEST(Release, WhileTheRunnerIsKnockedOver) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.tap(*game.startButtonControl());
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 60 * 60));
    fixture.frames(3);
    fixture.release();
    expectNothingPending(fixture);
}

TEST(Release, OnTheMainScreenWhileTheHintBlinks) {
    GameFixture fixture;
    fixture.advance(700);
    fixture.release();
    expectNothingPending(fixture);
}

} // namespace
