/*
 * Checks the pause and sound toggles of a running game through real touches, including how the two
 * combine. The state of both is read into one Toggles value and compared with four named
 * constants, so each comparison also shows that the other toggle was left alone. Pausing and
 * muting both bring the mixer to 0, but only the pause stops the round, and resuming leaves a
 * muted game silent. Every test works on a FreshGame, whose end clears the class-wide mute.
 */
#include "activities/Game.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "gpu/Image.hpp"
#include "physic/body/RigidBody.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundMixer.hpp"
#include "sfx/SfxGame.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using game::Game;
using game::SfxGame;
using game::SoundControl;

// What the player sees and hears of the two toggles.
struct Toggles {
    bool paused;
    bool showsPause; // the pause image, shown while the round runs
    bool showsPlay;
    bool muted;
    bool showsEnable; // the sound-on image
    bool showsDisable;
    double mixer;
    // Compares every field, so one EXPECT_EQ covers flags, images and volume together.
    bool operator==(const Toggles&) const = default;
};

// Lets a failed EXPECT_EQ print the state in words; each image pair comes out as two digits, 10
// for the first image shown and 01 for the second.
std::ostream& operator<<(std::ostream& out, const Toggles& t) {
    return out << "{paused " << t.paused << " pause/play images " << t.showsPause << t.showsPlay << ", muted " << t.muted
               << " enable/disable images " << t.showsEnable << t.showsDisable << ", mixer " << t.mixer << "}";
}

// A toggle swaps its images as children instead of hiding one, so the image must be its child and
// the only one.
bool shows(const gpu::DisplayObjectContainer& toggle, const std::shared_ptr<gpu::Image>& image) {
    return image->parent() == &toggle && toggle.numChildren() == 1;
}

// The values are given by position and must keep the order of the fields in Toggles; most are
// bools, so a swap would still compile.
Toggles toggles(Game& game) {
    const game::PlayPause& pause = *game.playPause;
    const SoundControl& sound = *game.soundControl;
    return {pause.isPaused(),         shows(pause, pause.imagePause),  shows(pause, pause.imagePlay),
            SoundControl::isDisabled, shows(sound, sound.imageEnable), shows(sound, sound.imageDisable),
            rt::SoundMixer::soundTransform().volume};
}

constexpr Toggles RUNNING{false, true, false, false, true, false, 1};
constexpr Toggles PAUSED{true, false, true, false, true, false, 0};
constexpr Toggles MUTED{false, true, false, true, false, true, 0};
constexpr Toggles PAUSED_MUTED{true, false, true, true, false, true, 0};

// A game as at a start of the application: the mute is class-wide and would outlive it.
struct FreshGame {
    // Runs before the members are destroyed, so the flag is cleared while the fixture still
    // exists. The fixture must stay declared ahead of game, which is initialised from it.
    ~FreshGame() { SoundControl::isDisabled = false; }
    testsupport::GameFixture fixture;
    Game& game = fixture.game();
};

// Each TEST_F gets its own object and with it a new game; the base class makes fixture and game
// usable by name in the tests.
class TogglesTest : public ::testing::Test, protected FreshGame {};

TEST_F(TogglesTest, StandWithTheirTopRightCornersWhereTheScreensPutThem) {
    EXPECT_EQ(toggles(game), RUNNING);
    const rt::Rectangle sound = game.soundControl->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(sound.right(), 290);
    EXPECT_DOUBLE_EQ(sound.top(), 25);
    fixture.startRound();
    const rt::Rectangle pause = game.playPause->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(pause.right(), 293);
    EXPECT_DOUBLE_EQ(pause.top(), 70);
}

TEST_F(TogglesTest, MutingLetsTheMusicRunOnSilentlyAndTheSecondTouchBringsItBackWhereItReached) {
    fixture.advance(1000);
    // Kept to compare later: finding the same channel after the second touch shows that the music
    // was not started anew.
    const auto music = SfxGame::musicChannel;
    ASSERT_TRUE(music);
    ASSERT_EQ(music->audibleVolume(), 0.5);
    const double reached = music->position();

    fixture.tap(*game.soundControl);
    EXPECT_EQ(toggles(game), MUTED);
    EXPECT_EQ(music->audibleVolume(), 0);
    fixture.advance(3000);
    EXPECT_TRUE(music->isPlaying());
    // The position moves on by the full 3000 while the volume is 0, so muting is no pause of the
    // channel.
    EXPECT_NEAR(music->position(), reached + 3000, 20);

    fixture.tap(*game.soundControl);
    EXPECT_EQ(toggles(game), RUNNING);
    EXPECT_EQ(SfxGame::musicChannel, music);
    EXPECT_EQ(music->audibleVolume(), 0.5);
    EXPECT_NEAR(music->position(), reached + 3000, 20);
}

TEST_F(TogglesTest, ATouchOnThePauseToggleWhileTheRoundIsLostChangesNothing) {
    fixture.startRound();
    // isLose is set some frames before the over screen comes, and the touch has to fall in
    // between.
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }));
    // Before the snapshot covers the screen.
    ASSERT_FALSE(game.snapshot());
    fixture.tap(*game.playPause);
    EXPECT_EQ(toggles(game), RUNNING);
    // Reaching the over screen shows that the touch did not freeze the loss halfway.
    EXPECT_TRUE(fixture.framesUntil([&] { return game.currentScreen == Game::OVER_SCREEN; }, 200));
}

TEST_F(TogglesTest, OnlyTheBeginningOfATouchOnAToggleActs) {
    const struct {
        const char* name;
        bool inRound;
        // The toggle is fetched when its case runs, after startRound() where that is needed. The
        // lambdas spell out the reference as their return type; without it they would return a
        // copy of the widget.
        std::function<const gpu::DisplayObject&()> toggle;
        double pressX, pressY; // where nothing answers on that screen but the game's tap of play
        Toggles touched;
    } cases[] = {
        {"sound", false, [&]() -> const gpu::DisplayObject& { return *game.soundControl; }, 30, 200, MUTED},
        {"pause", true, [&]() -> const gpu::DisplayObject& { return *game.playPause; }, 153.5, 480, PAUSED},
    };
    // Both cases share one game, so the sound case has to come first, while the main screen is up,
    // and each case must leave both toggles as it found them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inRound) fixture.startRound();
        const rt::Rectangle b = c.toggle().getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        // Begun elsewhere, moved onto the toggle and ended there.
        fixture.pressAt(c.pressX, c.pressY);
        fixture.moveTo(x, y);
        fixture.frames(1);
        fixture.releaseAt(x, y);
        EXPECT_EQ(toggles(game), RUNNING);
        // Begun on it, moved on it and ended there: one change.
        fixture.pressAt(x, y);
        // Three points from the centre is still on the toggle, which is about 26 by 28.
        fixture.moveTo(x + 3, y + 3);
        fixture.frames(1);
        fixture.releaseAt(x + 3, y + 3);
        EXPECT_EQ(toggles(game), c.touched);
        fixture.tap(c.toggle());
        // An ASSERT, since the next case starts from this state.
        ASSERT_EQ(toggles(game), RUNNING);
    }
}

TEST(Toggles, PausingSilencesThePlayAndResumingBringsBackOnlyWhatThePlayerHasNotMuted) {
    const struct {
        bool muted;
        Toggles running, paused;
    } cases[] = {{false, RUNNING, PAUSED}, {true, MUTED, PAUSED_MUTED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muted ? "muted" : "sound on");
        FreshGame fresh;
        // Names the two members of fresh in the order of their declaration; both refer to the one
        // game made for this case.
        auto& [fixture, game] = fresh;
        if (c.muted) fixture.tap(*game.soundControl);
        fixture.startRound();
        EXPECT_EQ(toggles(game), c.running);

        fixture.tap(*game.playPause);
        EXPECT_EQ(toggles(game), c.paused);
        const int score = game.score();
        fixture.advance(2000);
        EXPECT_EQ(game.score(), score); // the round stands still

        fixture.tap(*game.playPause);
        EXPECT_EQ(toggles(game), c.running);
        fixture.advance(800);
        // Seven points for the 800 after resuming: the 2000 spent paused are not made up for.
        EXPECT_EQ(game.score(), score + 7);
    }
}

// The resuming touch is counted as a tap in every case, but whether it pushes depends on the taps
// before it. After none or two it sets the velocity to -10, upwards, and plays a voice; after four
// it is the fifth, which changes neither velocity nor sound.
TEST(Toggles, TheTouchThatPausesIsNoTapOfPlayAndTheTouchThatResumesIs) {
    const struct {
        int tapsBefore;
        bool resumePushes;
        const char* voice;
    } cases[] = {{0, true, "sounds/hey.mp3"}, {2, true, "sounds/ueia.mp3"}, {4, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapsBefore);
        FreshGame fresh;
        auto& [fixture, game] = fresh;
        fixture.startRound();
        for (int i = 0; i < c.tapsBefore; ++i) {
            fixture.tapPlay();
            fixture.frames(1);
        }
        // Taken after the earlier taps and before the pause, as the base for both halves: the
        // pausing touch must leave all three alone, the resuming one must raise the count by one.
        const int count = game.tapCount();
        const double velocity = game.runnerBody().gForce();
        const auto effect = SfxGame::effectsChannel;

        fixture.tap(*game.playPause);
        ASSERT_TRUE(game.playPause->isPaused());
        EXPECT_EQ(game.tapCount(), count);
        EXPECT_EQ(game.runnerBody().gForce(), velocity);
        EXPECT_EQ(SfxGame::effectsChannel, effect);

        fixture.tap(*game.playPause);
        ASSERT_FALSE(game.playPause->isPaused());
        EXPECT_EQ(game.tapCount(), count + 1);
        if (c.resumePushes) {
            EXPECT_EQ(game.runnerBody().gForce(), -10);
            // Checked first because the next line reads through the pointer.
            ASSERT_TRUE(SfxGame::effectsChannel);
            EXPECT_EQ(SfxGame::effectsChannel->url(), c.voice);
        } else {
            EXPECT_EQ(game.runnerBody().gForce(), velocity);
            EXPECT_EQ(SfxGame::effectsChannel, effect);
        }
    }
}

} // namespace
