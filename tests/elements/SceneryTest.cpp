/*
 * Checks how the scrolling background and ground are built, how they step and that they go on
 * covering the screen. The tests make both strips in a headless application without a game, set
 * the class-wide Speed::SPEED, call move() and compare x exactly. A step takes half the speed off
 * the background's x and the full speed off the ground's; a strip that reaches two tile widths to
 * the left goes back to one. The speed outlives a test, so those that change it end by setting it
 * to 3.
 */
#include "core/Speed.hpp"
#include "elements/Background.hpp"
#include "elements/Ground.hpp"
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using game::Background;
using game::Ground;
using game::Speed;

// Both strips are four tiles of one region of the sheet side by side.
TEST(Scenery, StripsAreFourTilesOfTheirRegion) {
    testsupport::Headless app;
    const Background background;
    const Ground ground;
    const struct {
        std::string name;
        const gpu::DisplayObjectContainer& strip;
        rt::Rectangle region;
        double y;
    } strips[] = {{"background", background, {0, 0, 286, 512}, 0}, {"ground", ground, {292.9, 0, 305, 112}, 400}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.strip.x(), 0);
        EXPECT_EQ(s.strip.y(), s.y);
        // An ASSERT, because the loop below reads children 0 to 3.
        ASSERT_EQ(s.strip.numChildren(), 4);
        for (int i = 0; i < 4; ++i) {
            const auto& tile = dynamic_cast<const gpu::Image&>(*s.strip.getChildAt(i));
            EXPECT_EQ(tile.texture()->pixelRegion(), s.region) << i;
            EXPECT_EQ(tile.x(), i * s.region.width) << i;
            EXPECT_EQ(tile.y(), 0) << i;
            EXPECT_EQ(tile.width(), s.region.width) << i;
            EXPECT_EQ(tile.height(), s.region.height) << i;
        }
        // In its parent the strip reaches from its position over four tiles, down to the screen's bottom.
        const rt::Rectangle bounds = s.strip.getBounds(s.strip.parent());
        EXPECT_EQ(bounds, (rt::Rectangle{0, s.y, 4 * s.region.width, 512 - s.y}));
    }
}

// The jump sets x to minus one tile width and drops any overshoot: the ground at -608 steps to
// -611 and lands on -305, not on -306. Touching the limit is enough, as -570.5 less 1.5 is -572
// and becomes -286, while -571.5 stays.
TEST(Scenery, AStepMovesAndJumpsBackOneTileAfterTwo) {
    testsupport::Headless app;
    Background background;
    Ground ground;
    const struct {
        std::string name;
        gpu::DisplayObject& strip;
        std::function<void()> move;
        double speed, from, to;
    } cases[] = {
        {"background at speed 3", background, [&] { background.move(); }, 3, 0, -1.5},
        {"ground at speed 3", ground, [&] { ground.move(); }, 3, 0, -3},
        {"background onto -572", background, [&] { background.move(); }, 3, -570.5, -286},
        {"background short of -572", background, [&] { background.move(); }, 3, -570, -571.5},
        {"ground onto -610", ground, [&] { ground.move(); }, 3, -607, -305},
        {"ground short of -610", ground, [&] { ground.move(); }, 3, -606.5, -609.5},
        {"ground past -610 resets, never adds a tile", ground, [&] { ground.move(); }, 3, -608, -305},
        {"ground at top speed", ground, [&] { ground.move(); }, 6, -100, -106},
    };
    for (const auto& c : cases) {
        Speed::SPEED = c.speed;
        c.strip.setX(c.from);
        c.move();
        EXPECT_EQ(c.strip.x(), c.to) << c.name;
    }
    Speed::SPEED = 3;
}

// However long the play, each strip keeps within two tiles, so its right end stays at least
// two tiles (far more than the 307-point screen) right of the left edge.
TEST(Scenery, StripsAlwaysCoverTheScreen) {
    testsupport::Headless app;
    Background background;
    Ground ground;
    int backgroundResets = 0, groundResets = 0;
    // About 12000 steps at a mean speed of 4.5 carry the ground some 54000 points and the
    // background half as far, enough for well over the resets required below.
    for (Speed::SPEED = 3; Speed::SPEED < 6; Speed::SPEED += 0.00025) {
        const double backgroundWas = background.x(), groundWas = ground.x();
        background.move();
        ground.move();
        // A plain step lowers x, so a rise can only be a reset; the comparison adds 1 or 0.
        backgroundResets += background.x() > backgroundWas;
        groundResets += ground.x() > groundWas;
        ASSERT_GT(background.x(), -572);
        ASSERT_LE(background.x(), 0);
        ASSERT_GT(ground.x(), -610);
        ASSERT_LE(ground.x(), 0);
        ASSERT_GT(background.getBounds(nullptr).right(), 572);
        ASSERT_GT(ground.getBounds(nullptr).right(), 610);
    }
    EXPECT_GT(backgroundResets, 50);
    EXPECT_GT(groundResets, 100);
    Speed::SPEED = 3;
}

} // namespace
