#include "Character.hpp"
#include "activities/Game.hpp"
#include "elements/Fatigue.hpp"
#include "physic/body/RigidBody.hpp"
#include "sfx/SfxGame.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Game;

TEST(PlayLoop, FiveTapsBetweenTwoLandingsGiveFourPushes) {
    testsupport::GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    ASSERT_EQ(game.currentScreen, Game::GAME_SCREEN);
    std::vector<std::string> voices;
    std::vector<int> gauge;
    std::vector<double> velocities;
    for (int i = 0; i < 5; ++i) {
        fixture.tapPlay();
        voices.push_back(game::SfxGame::effectsChannel ? game::SfxGame::effectsChannel->url() : "");
        velocities.push_back(game.runnerBody().gForce());
        fixture.frames(1);
    }
    EXPECT_EQ(voices, (std::vector<std::string>{"sounds/hey.mp3", "sounds/ueia.mp3", "sounds/ueia.mp3",
                                                "sounds/ueia.mp3", "sounds/ueia.mp3"}));
    EXPECT_EQ(game.tapCount(), 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(velocities[i], -10) << i;
    EXPECT_GT(velocities[4], -10); // the fifth tap pushes nothing
}

} // namespace
