// Game controllers act through the same touches as the keys, and come and go while the game runs.
#include "activities/GameProbe.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "runtime/GameControllers.hpp"
#include "runtime/Runtime.hpp"
#include "support/GameFixture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using flowtest::velocity;
using game::Game;
using testsupport::GameFixture;

// Options for a fixture with game controller support switched on; the other options keep their
// defaults.
GameFixture::Options withControllers() {
    GameFixture::Options options;
    options.gameControllers = true;
    return options;
}

// A press and a release of a controller's button, put in SDL's queue as a controller would
// and delivered at the next loop turn.
void press(GameFixture& fixture, SDL_GameControllerButton button) {
    // Down goes in before up, and both are queued before the one turn() at the end, so a call is a
    // whole press and leaves no button held for the next.
    for (const Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        // The test opens no device for this instance id; the pushed event alone carries the press.
        event.cbutton.which = 7;
        event.cbutton.button = static_cast<Uint8>(button);
        event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // SDL_PushEvent gives 1 when the event is queued, 0 when it is filtered out and a negative
        // number on error. A failed ASSERT leaves this helper but not the calling test, which goes
        // on without the turn.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    fixture.turn();
}

// The press that starts a round also counts as its first tap, so the count is 1 and the runner
// already has its upward speed, which is negative.
TEST(GameController, SouthButtonStartsTapsAndRestarts) {
    GameFixture fixture(withControllers());
    Game& game = fixture.game();
    press(fixture, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN) << "the start control";
    EXPECT_EQ(game.tapCount(), 1) << "and the round's first tap";
    EXPECT_EQ(velocity(game), -10);
    fixture.frames(2);
    press(fixture, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game.tapCount(), 2) << "a tap of play";
    fixture.loseRound();
    press(fixture, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN) << "the restart control";
    // The rounds add up over the game while the taps start anew: two taps before the loss, then 1
    // again, not 3.
    EXPECT_EQ(game.roundsStarted(), 2U);
    EXPECT_EQ(game.tapCount(), 1);
}

// startRound() leaves the tap count at 0, so the count tells the two touches apart: still 0 after
// the pause, 1 after the resumption.
TEST(GameController, StartTogglesThePauseDuringPlayOnly) {
    GameFixture fixture(withControllers());
    Game& game = fixture.game();
    press(fixture, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    EXPECT_FALSE(game.playPause->isPaused());
    fixture.startRound();
    press(fixture, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(game.playPause->isPaused());
    EXPECT_EQ(game.tapCount(), 0) << "the pausing touch is no tap";
    press(fixture, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(game.playPause->isPaused());
    EXPECT_EQ(game.tapCount(), 1) << "the resuming touch is a tap";
}

TEST(GameController, BackTogglesSoundOnTheMainScreenOnlyAndOtherButtonsDoNothing) {
    GameFixture fixture(withControllers());
    Game& game = fixture.game();
    for (const auto button : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_DPAD_UP}) {
        press(fixture, button);
    }
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    EXPECT_FALSE(game::SoundControl::isDisabled);
    press(fixture, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(game::SoundControl::isDisabled);
    // The second press also brings the static flag back to false, so the check during play starts
    // with the sound on.
    press(fixture, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(game::SoundControl::isDisabled);
    fixture.startRound();
    press(fixture, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(game::SoundControl::isDisabled) << "during play";
    EXPECT_EQ(game.tapCount(), 0);
}

// SDL's virtual controller stands for one plugged in and out while the game runs.
TEST(GameController, OnePluggedInWhileTheGameRunsPlaysAtOnceAndIsClosedWhenUnplugged) {
    GameFixture fixture(withControllers());
    Game& game = fixture.game();
    rt::GameControllers& controllers = fixture.runtime().gameControllers();
    EXPECT_EQ(controllers.attached(), 0U);

    // SDL refuses a description without the right version. With all buttons declared, a button's
    // index on the joystick equals its SDL_CONTROLLER_BUTTON value, which the calls below rely on.
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "test pad";
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The device index serves to attach and detach; the instance id names the same device once it
    // is open, and is what the lookup below takes.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    fixture.turn();
    ASSERT_EQ(controllers.attached(), 1U) << "opened when it came";

    // SDL finds a joystick by instance id only while it is open, so a non-null result confirms
    // that the game opened it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    // A virtual button's state is read when SDL updates its joysticks. Press and release need a
    // turn each: set both before one turn and the press would be overwritten unseen.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    fixture.turn();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    fixture.turn();
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
    EXPECT_EQ(game.tapCount(), 1);

    SDL_JoystickDetachVirtual(device);
    fixture.turn();
    EXPECT_EQ(controllers.attached(), 0U) << "closed when it went";
}

} // namespace
