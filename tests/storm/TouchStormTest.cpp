// Touch storms: thousands of random touches of every phase (press, move, release, hover),
// from the mouse and several fingers, on the controls and anywhere else, over every screen,
// during the losing sequence and while paused. The game must never crash, never start two
// rounds at once, and always be in a state its screen flow knows.
#include "Character.hpp"
#include "Main.hpp"
#include "activities/Game.hpp"
#include "elements/MenuButton.hpp"
#include "elements/Obstacle.hpp"
#include "elements/PlayPause.hpp"
#include "elements/ScoreButton.hpp"
#include "elements/SoundControl.hpp"
#include "elements/StartButton.hpp"
#include "gpu/Engine.hpp"
#include "physic/Gravity.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace {

using game::Game;

constexpr int TOUCHES = 4000;
constexpr int FINGERS = 4; // the mouse (0) and three fingers

// Where a touch lands when it happened, for the account of what the storm reached.
enum Situation { MAIN, PLAYING, PAUSED, LOSING, OVER, SITUATIONS };
constexpr std::array<const char*, SITUATIONS> SITUATION_NAMES = {"main screen", "play", "pause", "losing sequence",
                                                                  "game-over screen"};

class Storm {
public:
    explicit Storm(std::uint32_t seed) : random_(seed) {
        testsupport::GameFixture::Options options;
        options.seed = seed;
        options.drawFrames = false;
        fixture_ = std::make_unique<testsupport::GameFixture>(options);
        remember();
    }

    Game& game() { return fixture_->game(); }

    Situation situation() {
        const Game& g = game();
        if (g.currentScreen == Game::MAIN_SCREEN) return MAIN;
        if (g.currentScreen == Game::OVER_SCREEN) return OVER;
        if (g.isLose) return LOSING;
        return g.playPause->isPaused() ? PAUSED : PLAYING;
    }

    // One random report of a random pointer at a random point.
    std::string touch() {
        const int finger = pick(0, FINGERS - 1);
        const rt::Point stagePoint = point();
        const rt::Point p = fixture_->main().displayFramework().stageToNative().transform(stagePoint);
        testsupport::Headless& app = fixture_->app();
        const std::string where = " at " + std::to_string(stagePoint.x) + "," + std::to_string(stagePoint.y);
        const std::string pointer = " of pointer " + std::to_string(finger);
        const int phase = pick(0, 9);
        if (phase < 4) {
            app.press(p.x, p.y, finger);
            return "press" + pointer + where;
        }
        if (phase < 6) {
            app.move(p.x, p.y, finger);
            return "move" + pointer + where;
        }
        if (phase < 9) {
            app.release(p.x, p.y, finger);
            return "release" + pointer + where;
        }
        app.hover(p.x, p.y); // the mouse's, without a press
        return "hover" + where;
    }

    // Mostly a few frames; now and then long enough for a losing sequence to play out.
    void wait() { fixture_->frames(pick(0, 19) == 0 ? pick(30, 150) : pick(0, 3)); }

    // The screen flow's invariants, against what was seen after the previous step.
    testing::AssertionResult holds() {
        const Game& g = game();
        const std::string& screen = g.currentScreen;
        if (screen != Game::MAIN_SCREEN && screen != Game::GAME_SCREEN && screen != Game::OVER_SCREEN) {
            return testing::AssertionFailure() << "unknown screen \"" << screen << "\"";
        }
        const std::uint64_t started = g.roundsStarted() - rounds_;
        if (started > 1) return testing::AssertionFailure() << started << " rounds started at once";
        if (started == 1 && screen_ == Game::GAME_SCREEN) {
            return testing::AssertionFailure() << "a round started while one was on the game screen";
        }
        if (started == 1 && (screen != Game::GAME_SCREEN || g.isLose)) {
            return testing::AssertionFailure() << "a round started but is not in play";
        }
        if (g.playPause->isPaused() && screen != Game::GAME_SCREEN) {
            return testing::AssertionFailure() << "paused on " << screen;
        }
        const bool onDisplay[] = {g.contains(g.startButtonControl().get()), g.contains(g.character.get()),
                                  g.contains(g.restartButtonControl().get()), g.contains(g.menuButtonControl().get())};
        const bool expected[][4] = {{true, false, false, false}, {false, true, false, false}, {false, false, true, true}};
        const int row = screen == Game::MAIN_SCREEN ? 0 : screen == Game::GAME_SCREEN ? 1 : 2;
        for (int i = 0; i < 4; ++i) {
            if (onDisplay[i] != expected[row][i]) {
                return testing::AssertionFailure() << "the widgets on display are not those of " << screen;
            }
        }
        if (screen == Game::OVER_SCREEN && !g.snapshot()) return testing::AssertionFailure() << "no snapshot";
        if (screen == Game::MAIN_SCREEN &&
            (!game::Obstacle::obstacleList.empty() || g.world().staticBodyList().size() != 1)) {
            return testing::AssertionFailure() << "obstacles remain on the main screen";
        }
        remember();
        return testing::AssertionSuccess();
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Most touches aim at a control, wherever it is; the rest land anywhere, a little
    // beyond the stage's edges too.
    rt::Point point() {
        const Game& g = game();
        const gpu::DisplayObject* controls[] = {g.startButtonControl().get(), g.restartButtonControl().get(),
                                                g.menuButtonControl().get(),  g.scoreButtonControl().get(),
                                                g.playPause.get(),            g.soundControl.get()};
        if (pick(0, 9) < 6) {
            const rt::Rectangle b = controls[pick(0, 5)]->getBounds(nullptr);
            return {b.x + b.width * pick(0, 100) / 100.0, b.y + b.height * pick(0, 100) / 100.0};
        }
        return {static_cast<double>(pick(-10, 317)), static_cast<double>(pick(-10, 522))};
    }

    void remember() {
        rounds_ = game().roundsStarted();
        screen_ = game().currentScreen;
    }

    std::mt19937 random_;
    std::unique_ptr<testsupport::GameFixture> fixture_;
    std::uint64_t rounds_ = 0;
    std::string screen_;
};

class TouchStormTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(TouchStormTest, NeverCrashesNorStartsTwoRoundsNorLeavesTheScreenFlow) {
    Storm storm(GetParam());
    std::array<int, SITUATIONS> reached{};
    for (int i = 0; i < TOUCHES; ++i) {
        ++reached[storm.situation()];
        const std::string what = storm.touch();
        ASSERT_TRUE(storm.holds()) << "after touch " << i << ": " << what;
        storm.wait();
        ASSERT_TRUE(storm.holds()) << "in the frames after touch " << i << ": " << what;
    }
    // The storm reached every situation, many times.
    for (int s = 0; s < SITUATIONS; ++s) EXPECT_GE(reached[s], 50) << SITUATION_NAMES[s];
    EXPECT_GE(storm.game().roundsStarted(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TouchStormTest, testing::Values(1u, 2u, 3u));

} // namespace
