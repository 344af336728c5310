// Desktop keys act through the same touches as a finger on the same control.
#include "activities/GameProbe.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"
#include "support/GameFixture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using flowtest::velocity;
using game::Game;
using testsupport::GameFixture;

// Each key gets a fixture of its own, so the counts of taps and rounds begin at 0 for the second
// key too.
TEST(Keyboard, SpaceOrUpStartsTapsAndRestarts) {
    for (const int key : {SDLK_SPACE, SDLK_UP}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        GameFixture fixture;
        Game& game = fixture.game();
        fixture.key(key);
        EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN) << "the start control";
        EXPECT_EQ(game.tapCount(), 1) << "and the round's first tap";
        EXPECT_EQ(velocity(game), -10);
        fixture.frames(2);
        fixture.key(key);
        EXPECT_EQ(game.tapCount(), 2) << "a tap of play";
        // A push sets the speed and does not add to it: the second tap, two frames after the
        // first, gives -10 again and not -20.
        EXPECT_EQ(velocity(game), -10);
        fixture.loseRound();
        fixture.key(key);
        EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN) << "the restart control";
        EXPECT_EQ(game.roundsStarted(), 2U);
        EXPECT_EQ(game.tapCount(), 1);
    }
}

// The first press comes on the main screen and must leave no pause behind; the same key then
// pauses and resumes a running round.
TEST(Keyboard, POrEscapeTogglesThePauseDuringPlayOnly) {
    for (const int key : {SDLK_p, SDLK_ESCAPE}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        GameFixture fixture;
        Game& game = fixture.game();
        fixture.key(key);
        EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
        EXPECT_FALSE(game.playPause->isPaused());
        fixture.startRound();
        fixture.key(key);
        EXPECT_TRUE(game.playPause->isPaused());
        EXPECT_EQ(game.tapCount(), 0) << "the pausing touch is no tap";
        fixture.key(key);
        EXPECT_FALSE(game.playPause->isPaused());
        EXPECT_EQ(game.tapCount(), 1) << "the resuming touch is a tap";
    }
}

TEST(Keyboard, MTogglesSoundOnTheMainScreenOnly) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.key(SDLK_m);
    EXPECT_TRUE(game::SoundControl::isDisabled);
    // Pressed again, the key turns the sound back on, so that a toggle during play would show as
    // true below.
    fixture.key(SDLK_m);
    EXPECT_FALSE(game::SoundControl::isDisabled);
    fixture.startRound();
    fixture.key(SDLK_m);
    EXPECT_FALSE(game::SoundControl::isDisabled) << "during play";
    EXPECT_EQ(game.tapCount(), 0);
}

TEST(Keyboard, HeldKeysDoNotRepeat) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRound();
    // Goes to the runtime directly, since the last argument marks a repeat: one true press, five
    // repeats as a held key sends them, then the release. Were repeats taken as taps, the count
    // would be 6 and not 1.
    fixture.runtime().key(rt::KeyboardEvent::KEY_DOWN, SDLK_SPACE, false);
    for (int i = 0; i < 5; ++i) fixture.runtime().key(rt::KeyboardEvent::KEY_DOWN, SDLK_SPACE, true);
    fixture.runtime().key(rt::KeyboardEvent::KEY_UP, SDLK_SPACE, false);
    EXPECT_EQ(game.tapCount(), 1);
}

} // namespace
