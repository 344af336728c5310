// Windows of other proportions keep the stage's: the picture is letterboxed, centred, and
// fitted again whenever the window changes size.
#include "Main.hpp"
#include "activities/GameProbe.hpp"
#include "elements/StartButton.hpp"
#include "gpu/Engine.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::Game;
using testsupport::GameFixture;

constexpr double DESIGN_WIDTH = 307;
constexpr double DESIGN_HEIGHT = 512;

struct Window {
    int width, height;
};

// The largest whole-pixel rectangle of the design's proportions, centred.
void expectLetterboxed(const rt::Rectangle& view, const Window& window) {
    EXPECT_TRUE(view.width == window.width || view.height == window.height) << "not as large as it can be";
    EXPECT_LE(view.width, window.width);
    EXPECT_LE(view.height, window.height);
    // Proportions within a pixel's rounding.
    EXPECT_NEAR(view.width / view.height, DESIGN_WIDTH / DESIGN_HEIGHT, 1.0 / std::min(view.width, view.height));
    EXPECT_NEAR(view.x, (window.width - view.width) / 2, 0.5);
    EXPECT_NEAR(view.y, (window.height - view.height) / 2, 0.5);
    EXPECT_EQ(view.x, std::floor(view.x));
    EXPECT_EQ(view.width, std::floor(view.width));
}

const Window WINDOWS[] = {{307, 512}, {614, 1024}, {800, 600}, {400, 1000}, {1000, 1000}, {333, 555}, {1920, 1080}};

TEST(Letterbox, TheLargestCentredRectangleOfTheDesignsProportions) {
    for (const Window& window : WINDOWS) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        expectLetterboxed(game::Main::letterbox(DESIGN_WIDTH, DESIGN_HEIGHT, window.width, window.height), window);
    }
    EXPECT_EQ(game::Main::letterbox(DESIGN_WIDTH, DESIGN_HEIGHT, 307, 512), (rt::Rectangle{0, 0, 307, 512}));
    EXPECT_EQ(game::Main::letterbox(DESIGN_WIDTH, DESIGN_HEIGHT, 800, 600), (rt::Rectangle{220, 0, 360, 600}));
}

// Resized, the window shows the stage letterboxed, and a touch on a control's picture still
// lands on the control.
TEST(Letterbox, TheViewportIsFittedAgainOnEveryResize) {
    GameFixture fixture;
    Game& game = fixture.game();
    const gpu::Engine& engine = fixture.main().displayFramework();
    expectLetterboxed(engine.viewPort(), {307, 512});
    for (const Window& window : WINDOWS) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        fixture.runtime().resizeStage(window.width, window.height);
        expectLetterboxed(engine.viewPort(), window);
    }
    fixture.tap(*game.startButtonControl());
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
    EXPECT_EQ(game.tapCount(), 1);
}

// A press in the bars, outside the stage's picture, touches nothing.
TEST(Letterbox, TheBarsTakeNoTouches) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.runtime().resizeStage(800, 600);
    fixture.startRound();
    fixture.app().tap(100, 300);
    fixture.app().tap(700, 300);
    EXPECT_EQ(game.tapCount(), 0);
    fixture.tapPlay();
    EXPECT_EQ(game.tapCount(), 1);
}

} // namespace
