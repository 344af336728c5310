// While the whole runner is above the screen, a small arrow on the top edge shows where it is;
// it goes as soon as any of the runner is back in view.
#include "activities/GameProbe.hpp"
#include "elements/RunnerMarker.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using game::Game;
using testsupport::GameFixture;

TEST(RunnerMarker, ShowsWhereTheRunnerIsWhileItIsAboveTheScreen) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRoundFlyingHigh(); // the whole runner goes above the screen
    int framesMarked = 0;
    bool backInView = false;
    for (int frame = 0; frame < 600 && !backInView && !game.isLose; ++frame) {
        fixture.frames(1);
        const rt::Rectangle runner = game.character->getBounds(&game);
        const auto marker = flowtest::shown<game::RunnerMarker>(game);
        ASSERT_EQ(marker != nullptr, runner.bottom() < 0) << "frame " << frame << ", runner bottom " << runner.bottom();
        if (!marker) {
            backInView = framesMarked > 0;
            continue;
        }
        if (++framesMarked == 10) {
            if (const char* folder = std::getenv("QUILL_SCREENSHOTS")) {
                fixture.app().screenshot(std::filesystem::path(folder) / "runner_marker.png");
            }
        }
        const rt::Rectangle arrow = marker->getBounds(&game);
        EXPECT_NEAR(arrow.x + arrow.width / 2, runner.x + runner.width / 2, 0.5);
        EXPECT_GT(arrow.y, 0);
        EXPECT_LT(arrow.bottom(), 12);
        EXPECT_FALSE(marker->touchable());
    }
    EXPECT_GT(framesMarked, 1);
    EXPECT_TRUE(backInView);
}

} // namespace
