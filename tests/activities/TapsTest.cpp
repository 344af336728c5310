// Taps during play: up to four pushes between two landings, the touch that starts a round is
// its first tap, the pause toggle's touches, and the running loop between landings.
#include "activities/GameProbe.hpp"
#include "elements/PlayPause.hpp"
#include "elements/StartButton.hpp"
#include "elements/TapAlert.hpp"
#include "runtime/Runtime.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using flowtest::effect;
using flowtest::gauge;
using flowtest::velocity;
using game::Game;
using testsupport::GameFixture;

constexpr double PUSH = -10;
constexpr double GRAVITY_STEP = 7.0 / 15.0;

TEST(Taps, FiveTapsBetweenTwoLandingsGiveFourPushes) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    std::vector<std::string> voices;
    std::vector<int> states;
    std::vector<double> velocities;
    std::shared_ptr<rt::SoundChannel> fourthVoice;
    for (int i = 0; i < 5; ++i) {
        const double before = velocity(game);
        fixture.tapPlay();
        voices.push_back(effect());
        states.push_back(gauge(game));
        // The push replaces the velocity; the fifth tap leaves it as the frames made it.
        velocities.push_back(velocity(game));
        if (i == 3) fourthVoice = game::SfxGame::effectsChannel;
        if (i == 4) {
            EXPECT_EQ(velocity(game), before);
            EXPECT_EQ(game::SfxGame::effectsChannel, fourthVoice) << "the fifth tap started a voice";
        }
        fixture.frames(1);
    }
    EXPECT_EQ(voices, (std::vector<std::string>{flowtest::HEY, flowtest::UEIA, flowtest::UEIA, flowtest::UEIA,
                                                flowtest::UEIA}));
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(velocities, (std::vector<double>{PUSH, PUSH, PUSH, PUSH, PUSH + GRAVITY_STEP}));
    EXPECT_EQ(game.tapCount(), 5);
}

TEST(Taps, ALandingRefillsTheGaugeAndGivesFourPushesAgain) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    for (int i = 0; i < 4; ++i) fixture.tapPlay();
    ASSERT_EQ(gauge(game), 4);
    ASSERT_TRUE(fixture.framesUntil([&] { return game.characterIsStoped() && game.tapCount() == 0; }, 900));
    EXPECT_EQ(gauge(game), 0);
    for (int i = 1; i <= 4; ++i) {
        fixture.tapPlay();
        EXPECT_EQ(velocity(game), PUSH) << "push " << i;
        EXPECT_EQ(gauge(game), i);
        EXPECT_EQ(effect(), i == 1 ? flowtest::HEY : flowtest::UEIA);
    }
}

// The touch that starts (or restarts) a round reaches the root after its control's handler:
// it is the round's first tap, with all four pushes there.
TEST(Taps, TheTouchThatStartsARoundIsItsFirstTap) {
    const auto tapHint = [](GameFixture& f) { f.tap(*flowtest::shown<game::TapAlert>(f.game())); };
    const auto restart = [](GameFixture& f) { f.tap(*f.game().restartButtonControl()); };
    const auto loseAtRest = [](GameFixture& f) {
        f.startRound();
        f.loseRound();
    };
    // Two pushes from rest just before an obstacle: the runner strikes its side on the way up,
    // with pushes used that the next round must not inherit.
    const auto loseDuringARise = [](GameFixture& f) {
        Game& game = f.game();
        f.startRound();
        ASSERT_TRUE(f.framesUntil([&] { return flowtest::gapAhead(game) <= 20; }, 600));
        f.tapPlay();
        f.tapPlay();
        ASSERT_TRUE(f.framesUntil([&] { return game.isLose; }, 60));
        ASSERT_LT(velocity(game), 0) << "not lost during the rise";
        ASSERT_EQ(game.tapCount(), 2);
        f.loseRound();
    };
    struct Case {
        const char* name;
        std::function<void(GameFixture&)> reach;
        std::function<void(GameFixture&)> touch;
    };
    const Case cases[] = {
        {"start control", [](GameFixture&) {}, [](GameFixture& f) { f.tap(*f.game().startButtonControl()); }},
        {"tap hint, opaque",
         [](GameFixture& f) { ASSERT_EQ(flowtest::shown<game::TapAlert>(f.game())->alpha(), 1); }, tapHint},
        {"tap hint, transparent",
         [](GameFixture& f) {
             f.advance(600);
             ASSERT_EQ(flowtest::shown<game::TapAlert>(f.game())->alpha(), 0);
         },
         tapHint},
        {"restart control, after a loss at rest", loseAtRest, restart},
        {"restart control, after a loss during a rise", loseDuringARise, restart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture fixture;
        Game& game = fixture.game();
        c.reach(fixture);
        if (testing::Test::HasFatalFailure()) return;
        c.touch(fixture);
        EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
        EXPECT_EQ(game.tapCount(), 1);
        EXPECT_EQ(velocity(game), PUSH);
        EXPECT_EQ(effect(), flowtest::HEY);
        EXPECT_EQ(gauge(game), 1);
    }
}

TEST(Taps, TheTouchThatResumesPushesAndTheOneThatPausesDoesNot) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    const double resting = velocity(game);
    fixture.tap(*game.playPause);
    ASSERT_TRUE(game.playPause->isPaused());
    EXPECT_EQ(game.tapCount(), 0);
    EXPECT_EQ(velocity(game), resting);
    EXPECT_EQ(effect(), flowtest::RUNNING);

    fixture.tapPlay();
    EXPECT_EQ(game.tapCount(), 0) << "a tap while paused counted";

    fixture.tap(*game.playPause);
    ASSERT_FALSE(game.playPause->isPaused());
    EXPECT_EQ(game.tapCount(), 1);
    EXPECT_EQ(velocity(game), PUSH);
    EXPECT_EQ(effect(), flowtest::HEY);
}

// A tap that comes in a frame (as the window's input does, before the frame's step) pushes the
// runner in that very frame.
TEST(Taps, TheRunnerRisesInTheFrameOfTheTap) {
    GameFixture fixture;
    fixture.startRound();
    Game& game = fixture.game();
    double velocityAtTap = 0;
    double yBefore = 0;
    bool tapped = false;
    const rt::ListenerHandle listener =
        fixture.runtime().stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
            if (tapped) return;
            tapped = true;
            yBefore = game.character->y();
            fixture.tapPlay();
            velocityAtTap = velocity(game);
        });
    fixture.frames(1);
    fixture.runtime().stage().removeEventListener(listener);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(velocityAtTap, PUSH);
    EXPECT_NEAR(game.character->y(), yBefore + PUSH + GRAVITY_STEP, 1e-9);
}

// The running loop is one continuous sound while the runner rests, started anew only when it
// comes to rest after a flight.
TEST(Taps, TheRunningLoopStartsWhenTheRunnerComesToRest) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRound();
    ASSERT_EQ(effect(), flowtest::RUNNING) << "the round's first rest";
    const auto loop = game::SfxGame::effectsChannel;
    fixture.frames(20);
    EXPECT_EQ(game::SfxGame::effectsChannel, loop) << "restarted while resting";
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NEAR(loop->position(), 20 * 1000.0 / 60, 20);

    fixture.tapPlay();
    ASSERT_TRUE(fixture.framesUntil([&] { return effect() == flowtest::RUNNING; }, 600));
    const auto next = game::SfxGame::effectsChannel;
    EXPECT_NE(next, loop);
    EXPECT_TRUE(game.characterIsStoped());
    // Until the first obstacle of this seed strikes the runner.
    for (int frame = 0; frame < 30 && !game.isLose; ++frame) {
        fixture.frames(1);
        if (!game.isLose) {
            ASSERT_EQ(game::SfxGame::effectsChannel, next) << "restarted while resting";
        }
    }
}

} // namespace
