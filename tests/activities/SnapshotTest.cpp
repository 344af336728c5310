// The game-over snapshot: the picture of the stage as it shows on screen, covering the stage,
// grey behind the game-over screen, and released when the player leaves that screen.
#include "activities/GameProbe.hpp"
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"
#include "elements/MenuButton.hpp"
#include "elements/StartButton.hpp"
#include "support/GameFixture.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::Game;
using testsupport::GameFixture;

std::shared_ptr<gpu::Image> snapshotImage(const Game& game) {
    return game.snapshot() ? std::dynamic_pointer_cast<gpu::Image>(game.snapshot()->getChildAt(0)) : nullptr;
}

// When it appears, it fills the stage exactly; its bitmap has the size of the stage's picture
// on screen, whatever the window's size and proportions.
TEST(Snapshot, CoversTheStageWithThePictureShownOnScreen) {
    const struct {
        double scale;
        int windowWidth, windowHeight; // 0: the window as the scale makes it
        int bitmapWidth, bitmapHeight;
    } cases[] = {
        {1, 0, 0, 307, 512},
        {2, 0, 0, 614, 1024},
        {1, 800, 600, 360, 600},  // wider: bars left and right stay out
        {1, 400, 1000, 400, 667}, // taller: bars above and below stay out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.windowWidth << "x" << c.windowHeight);
        GameFixture::Options options;
        options.scale = c.scale;
        GameFixture fixture(options);
        if (c.windowWidth > 0) fixture.runtime().resizeStage(c.windowWidth, c.windowHeight);
        Game& game = fixture.game();
        fixture.startRound();
        ASSERT_TRUE(fixture.framesUntil([&] { return game.snapshot() != nullptr; }, 900));
        const auto image = snapshotImage(game);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->texture()->width(), c.bitmapWidth);
        EXPECT_EQ(image->texture()->height(), c.bitmapHeight);
        const rt::Rectangle cover = game.snapshot()->getBounds(&game);
        EXPECT_NEAR(cover.x, 0, 1e-9);
        EXPECT_NEAR(cover.y, 0, 1e-9);
        EXPECT_NEAR(cover.width, 307, 1e-9);
        EXPECT_NEAR(cover.height, 512, 1e-9);
        EXPECT_EQ(game.getChildIndex(game.snapshot().get()), game.numChildren() - 1) << "not on top";
    }
}

// Zoomed 2.5 times toward the fallen runner, the grey snapshot is the game-over backdrop: in a
// capture of the screen its pixels have equal red, green and blue, in several greys.
TEST(Snapshot, IsTheGreyZoomedBackdropOfTheGameOverScreen) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRound();
    fixture.loseRound();
    const rt::Rectangle cover = game.snapshot()->getBounds(&game);
    EXPECT_NEAR(cover.width, 767.5, 1e-6);
    EXPECT_NEAR(cover.height, 1280, 1e-6);
    EXPECT_NEAR(cover.x + cover.width / 2, 173.5, 1e-6);
    EXPECT_NEAR(cover.y + cover.height / 2, 16, 1e-6);

    const rt::SurfacePtr picture = fixture.app().capture();
    std::set<int> greys;
    // Below the score board and the two controls, and clear of any banner.
    for (int y = 300; y < 440; y += 7) {
        for (int x = 2; x < 305; x += 7) {
            const std::uint32_t pixel = testsupport::pixelAt(*picture, x, y);
            const int red = (pixel >> 16) & 255, green = (pixel >> 8) & 255, blue = pixel & 255;
            ASSERT_LE(std::abs(red - green), 1) << x << "," << y;
            ASSERT_LE(std::abs(green - blue), 1) << x << "," << y;
            greys.insert(green / 16);
        }
    }
    EXPECT_GE(greys.size(), 3U) << "the backdrop shows no picture";
}

// Leaving the game-over screen releases the snapshot with its image and texture: after several
// losses only the last one is in memory.
TEST(Snapshot, LeavingTheGameOverScreenReleasesIt) {
    GameFixture fixture;
    Game& game = fixture.game();
    std::vector<std::weak_ptr<const void>> earlier;
    const auto leaveBy = [&](int round) {
        if (round % 2 == 0) {
            fixture.tap(*game.restartButtonControl());
        } else {
            fixture.tap(*game.menuButtonControl());
            fixture.tap(*game.startButtonControl());
        }
    };
    fixture.tap(*game.startButtonControl());
    for (int round = 0; round < 3; ++round) {
        fixture.loseRound();
        const auto image = snapshotImage(game);
        ASSERT_NE(image, nullptr);
        for (const auto& gone : earlier) EXPECT_TRUE(gone.expired()) << "round " << round;
        earlier = {game.snapshot(), image, image->texture()};
        leaveBy(round);
        EXPECT_EQ(game.snapshot(), nullptr);
    }
    for (const auto& gone : earlier) EXPECT_TRUE(gone.expired());
}

} // namespace
