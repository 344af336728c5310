// The application going to the background and coming back: the mixer, and the play that
// deactivation pauses and activation resumes.
#include "activities/GameProbe.hpp"
#include "core/Speed.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "elements/StartButton.hpp"
#include "runtime/SoundMixer.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::Game;
using game::Speed;
using testsupport::GameFixture;

double mixerVolume() { return rt::SoundMixer::soundTransform().volume; }

void deactivate(GameFixture& fixture) { fixture.runtime().application().setActive(false); }
void activate(GameFixture& fixture) { fixture.runtime().application().setActive(true); }

// Whether the play runs: over a second, the speed rises and the score ticks.
bool playRuns(GameFixture& fixture) {
    const double speed = Speed::SPEED;
    const std::int32_t score = fixture.game().score();
    fixture.advance(1000);
    return Speed::SPEED > speed && fixture.game().score() > score;
}

TEST(Lifecycle, DeactivationDuringPlayPausesAndActivationResumes) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.tap(*game.startButtonControl());
    fixture.advance(300);
    deactivate(fixture);
    EXPECT_EQ(mixerVolume(), 0);
    const double speed = Speed::SPEED;
    const double runnerY = game.character->y();
    fixture.advance(5000);
    EXPECT_EQ(Speed::SPEED, speed);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.character->y(), runnerY);
    EXPECT_FALSE(game.playPause->isPaused()) << "the toggle is the player's";

    activate(fixture);
    EXPECT_EQ(mixerVolume(), 1);
    fixture.advance(799);
    EXPECT_EQ(game.score(), 0) << "the first tick comes 800 ms after the resumption";
    fixture.advance(1);
    EXPECT_EQ(game.score(), 7);
    EXPECT_GT(Speed::SPEED, speed);
}

// A pause the player chose stays through the background and back, silent, until the player
// resumes with the toggle.
TEST(Lifecycle, ActivationLeavesThePlayersPauseAlone) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRound();
    fixture.tap(*game.playPause);
    ASSERT_EQ(mixerVolume(), 0);
    deactivate(fixture);
    activate(fixture);
    EXPECT_TRUE(game.playPause->isPaused());
    EXPECT_EQ(mixerVolume(), 0);
    EXPECT_FALSE(playRuns(fixture));
    fixture.tapPlay();
    EXPECT_EQ(game.tapCount(), 0) << "a tap counted while paused";

    fixture.tap(*game.playPause);
    EXPECT_EQ(mixerVolume(), 1);
    EXPECT_TRUE(playRuns(fixture));

    // Paused by the player while in the background (the click that brings the window back):
    // the player's pause holds.
    deactivate(fixture);
    fixture.tap(*game.playPause);
    activate(fixture);
    EXPECT_TRUE(game.playPause->isPaused());
    EXPECT_EQ(mixerVolume(), 0);
    EXPECT_FALSE(playRuns(fixture));
}

// Off the game screen there is nothing to pause: only the mixer follows the application.
TEST(Lifecycle, DeactivationOffTheGameScreenOnlyMutes) {
    GameFixture fixture;
    Game& game = fixture.game();
    deactivate(fixture);
    EXPECT_EQ(mixerVolume(), 0);
    activate(fixture);
    EXPECT_EQ(mixerVolume(), 1);
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    fixture.tap(*game.startButtonControl());
    EXPECT_TRUE(playRuns(fixture)) << "a round after a background spell on the main screen";

    fixture.loseRound();
    const double speed = Speed::SPEED;
    deactivate(fixture);
    EXPECT_EQ(mixerVolume(), 0);
    activate(fixture);
    EXPECT_EQ(mixerVolume(), 1);
    fixture.advance(1000);
    EXPECT_EQ(game.currentScreen, Game::OVER_SCREEN);
    EXPECT_EQ(Speed::SPEED, speed) << "activation started the play on the game-over screen";
}

// A lost round stays lost through the background: nothing moves again, no second strike, and
// the game-over screen comes on time. Activation resumes only what deactivation paused.
TEST(Lifecycle, ActivationLeavesALostRoundAlone) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRound();
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    const rt::Micros strike = fixture.runtime().now();
    const auto obstacle = flowtest::nextObstacle(game);
    const double obstacleX = obstacle->x();
    const double speed = Speed::SPEED;
    const std::int32_t score = game.score();
    deactivate(fixture);
    activate(fixture);
    // Nor does resume() itself, whoever calls it.
    game.resume();
    const auto bash = game::SfxGame::effectsChannel;
    fixture.frames(20);
    EXPECT_EQ(obstacle->x(), obstacleX);
    EXPECT_EQ(Speed::SPEED, speed);
    EXPECT_TRUE(bash->isPlaying()) << "struck again";
    fixture.advance(1000);
    EXPECT_EQ(game.score(), score);
    ASSERT_TRUE(fixture.framesUntil([&] { return game.currentScreen == Game::OVER_SCREEN; }, 120));
    EXPECT_NEAR(static_cast<double>(fixture.runtime().now() - strike) / 1000.0, 1900, 35);
    fixture.frames(20);
    EXPECT_EQ(Speed::SPEED, speed) << "the play runs on the game-over screen";
}

TEST(Lifecycle, WithSoundMutedByThePlayerTheMixerStaysSilent) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.tap(*game.soundControl);
    ASSERT_TRUE(game::SoundControl::isDisabled);
    ASSERT_EQ(mixerVolume(), 0);
    fixture.tap(*game.startButtonControl());
    deactivate(fixture);
    EXPECT_FALSE(playRuns(fixture)) << "not paused";
    activate(fixture);
    EXPECT_EQ(mixerVolume(), 0);
    EXPECT_TRUE(playRuns(fixture)) << "not resumed";
}

} // namespace
