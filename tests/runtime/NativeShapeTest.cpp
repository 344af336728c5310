#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <optional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace {

// No channel is zero, so a pixel left unpainted differs from black as well as from the pure
// colours drawn here.
constexpr std::uint32_t BACKGROUND = 0x204060;

// The order of the two members matters: the layer is built from the application's runtime, so it
// must come after the application and is destroyed before it.
class NativeShape : public ::testing::Test {
protected:
    // Draws before the shape joins the stage. The stage and the caller share the shape; the caller
    // needs the pointer to remove it again.
    std::shared_ptr<rt::Shape> addShape(const std::function<void(rt::Graphics&)>& draw) {
        auto shape = std::make_shared<rt::Shape>();
        draw(shape->graphics());
        app.stage().addChild(shape);
        return shape;
    }
    // Captures anew on each call, so a change made just before shows without running a frame
    // first.
    std::uint32_t pixel(int x, int y) {
        const rt::SurfacePtr picture = app.capture();
        return testsupport::pixelAt(*picture, x, y);
    }

    testsupport::Headless app;
    testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
};

struct PixelCase {
    std::string name;
    std::function<void(rt::Graphics&)> draw;
    std::vector<std::pair<int, int>> painted;
    std::vector<std::pair<int, int>> clear;
};

TEST_F(NativeShape, FiguresPaintExactlyTheirArea) {
    // A figure covers its start but not its end: 50 pixels from x 10 reach column 59, and 60 is
    // clear. The corner size is a full width, not a radius: 40 gives a radius of 20 around (30,
    // 30), so (20, 20), about 14 away, is painted and (12, 12), about 25 away, is not. With 80 and
    // 20 the corner is an ellipse of radii 40 and 10, which leaves (20, 11) clear although it lies
    // close to the top edge.
    const std::vector<PixelCase> cases = {
        {"rectangle", [](rt::Graphics& g) { g.beginFill(0xFF0000); g.drawRect(10, 10, 50, 30); },
         {{10, 10}, {59, 10}, {10, 39}, {59, 39}, {35, 25}},
         {{9, 20}, {60, 20}, {30, 9}, {30, 40}}},
        {"rounded rectangle", [](rt::Graphics& g) { g.beginFill(0xFF0000); g.drawRoundRect(10, 10, 100, 60, 40); },
         {{60, 40}, {10, 40}, {109, 40}, {60, 10}, {60, 69}, {20, 20}},
         {{10, 10}, {12, 12}, {108, 68}, {109, 10}, {111, 40}}},
        {"circle", [](rt::Graphics& g) { g.beginFill(0xFF0000); g.drawCircle(100, 100, 30); },
         {{100, 100}, {100, 71}, {100, 128}, {71, 100}, {80, 80}},
         {{75, 75}, {124, 124}, {100, 131}, {131, 100}, {100, 68}}},
        {"elliptic corners", [](rt::Graphics& g) { g.beginFill(0xFF0000); g.drawRoundRect(10, 10, 100, 60, 80, 20); },
         {{50, 11}, {11, 40}},
         {{12, 12}, {20, 11}}},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = addShape(c.draw);
        for (auto [x, y] : c.painted) EXPECT_TRUE(testsupport::sameColour(pixel(x, y), 0xFF0000)) << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_TRUE(testsupport::sameColour(pixel(x, y), BACKGROUND)) << x << "," << y;
        // The next figure overlaps this one, so a shape left on the stage would paint pixels that
        // the next case expects clear.
        app.stage().removeChild(shape.get());
    }
}

// Channels of a pixel, for checking where along a gradient it lies.
int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 255); }
int blue(std::uint32_t p) { return static_cast<int>(p & 255); }

TEST_F(NativeShape, LinearGradientsRunAcrossTheirBoxAlongTheirAngle) {
    struct Case {
        std::string name;
        // Without a value the gradient takes the figure's own box.
        std::optional<rt::GradientBox> box;
        // Pixels of the 200 by 100 rectangle at (0, 0) and their expected red channel (from
        // red at the start to blue at the end).
        std::vector<std::tuple<int, int, int>> reds;
    };
    // The last box is 100 wide and starts at x 50, so the ramp is at its start at 50, halfway at
    // 100 (red 128) and at its end at 150. The quarter turn makes the ramp run over the height of
    // 100, so x no longer matters: (10, 0) and (190, 0) are both red.
    const std::vector<Case> cases = {
        {"across the figure by default", std::nullopt, {{0, 50, 255}, {100, 10, 128}, {100, 90, 128}, {199, 50, 0}}},
        {"downward at a quarter turn", rt::GradientBox{200, 100, std::numbers::pi / 2, 0, 0},
         {{10, 0, 255}, {190, 0, 255}, {100, 50, 128}, {100, 99, 0}}},
        {"a narrower box: the end colours go on outside it", rt::GradientBox{100, 100, 0, 50, 0},
         {{10, 50, 255}, {50, 50, 255}, {100, 50, 128}, {150, 50, 0}, {190, 50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = addShape([&](rt::Graphics& g) {
            g.beginGradientFill({{0xFF0000, 1, 0}, {0x0000FF, 1, 1}}, c.box);
            g.drawRect(0, 0, 200, 100);
        });
        for (auto [x, y, r] : c.reds) {
            const std::uint32_t p = pixel(x, y);
            // The ramp moves a little within each pixel: at x 199 of 200 red is about 1, not the 0
            // listed. The tolerance takes up this and the rounding.
            EXPECT_NEAR(red(p), r, 4) << x << "," << y;
            EXPECT_NEAR(blue(p), 255 - r, 4) << x << "," << y; // red and blue share out the colour
        }
        app.stage().removeChild(shape.get());
    }
}

TEST_F(NativeShape, AGradientFillsEveryFigureUntilTheFillChangesAndKeepsItsOutline) {
    addShape([](rt::Graphics& g) {
        g.lineStyle(2, 0x333333);
        g.beginGradientFill({{0xF8F8F8, 1, 0}, {0x000000, 1, 1}}, rt::GradientBox{100, 30, std::numbers::pi / 2, 0, 0});
        g.drawRect(0, 0, 100, 30); // a title bar, light to dark downward
        g.drawRoundRect(0, 40, 100, 30, 15); // the same box: beyond it, the dark end
        g.beginFill(0x00FF00);
        g.drawCircle(150, 50, 10);
    });
    EXPECT_TRUE(testsupport::sameColour(pixel(50, 2), 0xEAEAEA, 12));
    // Row 15 is halfway down the box of 30, and 0x7C is half of 0xF8. The rows near the ends are
    // listed only roughly and so get a wider tolerance.
    EXPECT_TRUE(testsupport::sameColour(pixel(50, 15), 0x7C7C7C, 8));
    EXPECT_TRUE(testsupport::sameColour(pixel(50, 28), 0x0A0A0A, 12));
    EXPECT_TRUE(testsupport::sameColour(pixel(50, 55), 0x000000));
    EXPECT_TRUE(testsupport::sameColour(pixel(0, 15), 0x333333)); // the outline stays its own colour
    EXPECT_TRUE(testsupport::sameColour(pixel(150, 50), 0x00FF00));
}

// The framework's controls are containers that draw their own background.
TEST_F(NativeShape, ASpritesDrawingLiesBelowItsChildrenAndTakesThePointerWhereItDraws) {
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().lineStyle(2, 0x666666);
    button->graphics().beginFill(0x0A0A0A);
    button->graphics().drawRect(0, 0, 70, 25);
    auto label = std::make_shared<rt::Shape>();
    label->graphics().beginFill(0xFFFFFF);
    label->graphics().drawRect(20, 8, 30, 10);
    button->addChild(label);
    button->setX(100);
    button->setY(100);
    app.stage().addChild(button);
    EXPECT_TRUE(testsupport::sameColour(pixel(110, 110), 0x0A0A0A));
    EXPECT_TRUE(testsupport::sameColour(pixel(130, 112), 0xFFFFFF));
    EXPECT_TRUE(testsupport::sameColour(pixel(100, 110), 0x666666));
    // The label covers (120, 108) to (150, 118) on the stage. A point on it finds the label, the
    // topmost object, while a point beside it falls through to the button's own drawing.
    EXPECT_EQ(app.stage().hitObject({110, 110}), button.get());
    EXPECT_EQ(app.stage().hitObject({130, 112}), label.get());
    EXPECT_EQ(app.stage().hitObject({180, 110}), nullptr);
    // The outline adds 1 on each side: 100 - 1 = 99 for the corner, 70 + 2 = 72 and 25 + 2 = 27
    // for the size.
    EXPECT_EQ(button->getBounds(nullptr), (rt::Rectangle{99, 99, 72, 27}));
    const auto stamp = button->changeStamp();
    button->graphics().drawCircle(0, 0, 5);
    // Only a difference is asked for, not a larger number: whoever keeps a stamp compares it for
    // equality.
    EXPECT_NE(button->changeStamp(), stamp);
    auto round = std::make_shared<rt::Sprite>();
    round->graphics().beginFill(0xFF0000);
    round->graphics().drawCircle(50, 50, 50);
    app.stage().addChild(round);
    EXPECT_EQ(app.stage().hitObject({3, 3}), nullptr); // inside the box, outside the circle
    EXPECT_EQ(app.stage().hitObject({50, 50}), round.get());
}

TEST(NativeShapeGeometry, AGradientWithoutStopsFillsNothing) {
    rt::Graphics g;
    g.beginGradientFill({});
    // With no stops there is no fill, and without a line either the rectangle leaves no trace in
    // the bounds.
    g.drawRect(0, 0, 10, 10);
    EXPECT_TRUE(g.bounds().isEmpty());
}

// SDL blends straight colours: a picture handed over premultiplied would show its translucent
// parts too dark, and one whose empty pixels kept a colour would fringe its edges.
TEST(NativeShapeGeometry, APictureHoldsStraightColoursOpaqueTranslucentAndEmpty) {
    rt::Graphics g;
    g.beginFill(0xFF8040);
    g.drawRect(0, 0, 10, 10);
    // An odd width in pixels: the last pixel of a row is not one of a group of four.
    g.beginFill(0xFF8040, 0.5);
    g.drawRect(20, 0, 10.5, 10);
    g.beginFill(0x3366CC, 0.25);
    g.drawRect(0, 20, 10, 10);
    const rt::Graphics::Raster raster = g.rasterize(2, 2);
    ASSERT_TRUE(raster.picture);
    ASSERT_EQ(raster.picture->w, 61);
    ASSERT_EQ(raster.picture->h, 60);
    EXPECT_EQ(testsupport::pixelAt(*raster.picture, 10, 10), 0xFFFF8040u);
    // Cairo keeps 8 bits of each premultiplied channel: back out of them a colour lies within
    // one step of the premultiplied value, 255 / alpha of the straight one.
    for (const auto& [x, y, alpha, colour] :
         {std::tuple{50, 10, 0x80u, 0xFF8040u}, std::tuple{60, 10, 0x80u, 0xFF8040u},
          std::tuple{10, 50, 0x40u, 0x3366CCu}}) {
        const std::uint32_t p = testsupport::pixelAt(*raster.picture, x, y);
        EXPECT_EQ(p >> 24, alpha) << x << "," << y;
        EXPECT_TRUE(testsupport::sameColour(p, colour, static_cast<int>(256 / alpha))) << std::hex << p << " for " << colour;
    }
    EXPECT_EQ(testsupport::pixelAt(*raster.picture, 50, 50), 0u) << "nothing drawn there";
}

TEST_F(NativeShape, OutlinesAreCentredOnTheEdgeAndFillsKeepTheirOwnColour) {
    addShape([](rt::Graphics& g) {
        g.lineStyle(4, 0x0000FF);
        g.beginFill(0x00FF00);
        g.drawRect(20, 20, 40, 40);
    });
    // Half of the 4 wide line lies on either side of x 20: columns 18 to 21 are blue, 17 is still
    // background and 23 is already fill.
    EXPECT_TRUE(testsupport::sameColour(pixel(18, 40), 0x0000FF));
    EXPECT_TRUE(testsupport::sameColour(pixel(21, 40), 0x0000FF));
    EXPECT_TRUE(testsupport::sameColour(pixel(23, 40), 0x00FF00));
    EXPECT_TRUE(testsupport::sameColour(pixel(17, 40), BACKGROUND));
}

TEST_F(NativeShape, OpacityComposesDownTheTreeAndTransformsPlaceThePicture) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setX(50);
    holder->setY(40);
    holder->setScaleX(2);
    holder->setScaleY(3);
    holder->setAlpha(0.5);
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(0, 0, 10, 10);
    shape->setAlpha(0.5);
    holder->addChild(shape);
    app.stage().addChild(holder);
    // A quarter of white over the background.
    const std::uint32_t expected =
        0x204060 + (((0xFF - 0x20) / 4) << 16) + (((0xFF - 0x40) / 4) << 8) + (0xFF - 0x60) / 4;
    EXPECT_TRUE(testsupport::sameColour(pixel(50, 40), expected));
    // The 10 by 10 square ends at 50 + 10 * 2 = 70 and 40 + 10 * 3 = 70, so (69, 69) is its last
    // pixel and 70 is outside in either direction.
    EXPECT_TRUE(testsupport::sameColour(pixel(69, 69), expected));
    EXPECT_TRUE(testsupport::sameColour(pixel(70, 50), BACKGROUND));
    EXPECT_TRUE(testsupport::sameColour(pixel(60, 70), BACKGROUND));
}

TEST_F(NativeShape, RasterisesOnlyWhenTheDrawingOrItsScaleChanges) {
    auto holder = std::make_shared<rt::Sprite>();
    app.stage().addChild(holder);
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 20, 20);
    holder->addChild(shape);
    app.runFrames(3);
    EXPECT_EQ(shape->rasterizations(), 1);
    // Position and opacity apply when the finished picture is placed, so neither costs a
    // rasterization.
    shape->setX(30);
    shape->setAlpha(0.5);
    shape->graphics().beginFill(0x00FF00); // a new fill alone changes no figure
    app.runFrames(2);
    EXPECT_EQ(shape->rasterizations(), 1);
    shape->graphics().drawCircle(50, 50, 5);
    app.runFrames(2);
    EXPECT_EQ(shape->rasterizations(), 2);
    // The scale changes on the parent, not on the shape: what counts is the scale composed down
    // the tree, because the picture is made for its size on the stage.
    holder->setScaleX(2);
    app.runFrames(2);
    EXPECT_EQ(shape->rasterizations(), 3);
    shape->graphics().clear();
    app.runFrames(1);
    // Clearing counts as a change of the drawing too, even though nothing is left to show.
    EXPECT_EQ(shape->rasterizations(), 4);
    EXPECT_TRUE(testsupport::sameColour(pixel(40, 10), BACKGROUND));
}

TEST_F(NativeShape, APictureSurvivesTheRendererBeingReplaced) {
    auto shape = addShape([](rt::Graphics& g) { g.beginFill(0xFF0000); g.drawRect(0, 0, 20, 20); });
    app.runFrames(1);
    app.runtime().resizeStage(200, 200);
    EXPECT_TRUE(testsupport::sameColour(pixel(10, 10), 0xFF0000));
    // A second replacement, after the picture has already been shown by the previous renderer,
    // together with a move: the restored picture must appear at its new place only.
    app.runtime().resizeStage(220, 220);
    shape->setX(30);
    EXPECT_TRUE(testsupport::sameColour(pixel(40, 10), 0xFF0000));
    EXPECT_TRUE(testsupport::sameColour(pixel(10, 10), BACKGROUND));
    EXPECT_EQ(shape->rasterizations(), 1); // only uploaded again
}

TEST(NativeShapeRuntimes, APictureThatOutlivesItsRuntimeShowsOnTheNextOne) {
    // Declared outside the loop, so the shape and its pixels live on while each round's
    // application is destroyed at the end of the round.
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 20, 20);
    for (int round = 0; round < 3; ++round) {
        testsupport::Headless app;
        testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
        app.stage().addChild(shape);
        // SDL keeps its last error text until it is cleared or replaced; a successful call does
        // not reset it. Clearing here makes the check below speak for this round's frames and
        // capture alone.
        SDL_ClearError();
        app.runFrames(1);
        const rt::SurfacePtr picture = app.capture();
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, 10, 10), 0xFF0000)) << round;
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, 25, 10), BACKGROUND)) << round;
        EXPECT_STREQ(SDL_GetError(), "") << round; // the last runtime's upload was never handed to SDL
    }
    // One rasterization for three runtimes: the pixels belong to the shape, and only the upload is
    // tied to a renderer.
    EXPECT_EQ(shape->rasterizations(), 1);
}

// Bounds are in the shape's own space; an empty list of hits goes with a drawing that covers
// nothing.
struct HitCase {
    std::string name;
    std::function<void(rt::Graphics&)> draw;
    rt::Rectangle bounds;
    std::vector<rt::Point> hits;
    std::vector<rt::Point> misses;
};

TEST(NativeShapeGeometry, BoundsAreTheDrawingsAndHitsFollowWhatIsDrawn) {
    const std::vector<HitCase> cases = {
        {"rectangle", [](rt::Graphics& g) { g.beginFill(0); g.drawRect(10, 20, 30, 40); },
         {10, 20, 30, 40}, {{10, 20}, {39.9, 59.9}}, {{9.9, 30}, {40, 30}, {20, 60}}},
        {"negative size", [](rt::Graphics& g) { g.beginFill(0); g.drawRect(40, 60, -30, -40); },
         {10, 20, 30, 40}, {{11, 21}}, {{41, 30}}},
        {"transparent fill", [](rt::Graphics& g) { g.beginFill(0, 0); g.drawRect(0, 0, 10, 10); },
         {0, 0, 10, 10}, {{5, 5}}, {{11, 5}}},
        {"rounded corner", [](rt::Graphics& g) { g.beginFill(0); g.drawRoundRect(0, 0, 100, 50, 40); },
         {0, 0, 100, 50}, {{50, 1}, {1, 25}, {6, 6}}, {{1, 1}, {4, 4}, {99, 49}}},
        {"circle", [](rt::Graphics& g) { g.beginFill(0); g.drawCircle(50, 50, 10); },
         {40, 40, 20, 20}, {{50, 50}, {57, 57}}, {{42, 42}, {50, 61}}},
        {"outline only", [](rt::Graphics& g) { g.lineStyle(4, 0); g.drawCircle(50, 50, 10); },
         {38, 38, 24, 24}, {{50, 39}, {61.5, 50}}, {{50, 50}, {50, 45}, {50, 37}}},
        {"outlined rectangle", [](rt::Graphics& g) { g.lineStyle(2, 0); g.beginFill(0); g.drawRect(0, 0, 10, 10); },
         {-1, -1, 12, 12}, {{-0.9, -0.9}, {5, 5}}, {{-1.1, 5}}},
        {"neither fill nor line", [](rt::Graphics& g) { g.drawRect(0, 0, 10, 10); }, {}, {}, {{5, 5}}},
        {"after endFill", [](rt::Graphics& g) { g.beginFill(0); g.endFill(); g.drawRect(0, 0, 10, 10); }, {}, {},
         {{5, 5}}},
        {"cleared",
         [](rt::Graphics& g) {
             g.beginFill(0);
             g.drawRect(0, 0, 10, 10);
             g.clear();
             // Clearing drops the fill as well as the figures, so this rectangle has nothing to be
             // painted with and adds neither bounds nor a hit.
             g.drawRect(0, 0, 5, 5);
         },
         {}, {}, {{2, 2}}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Shape shape;
        c.draw(shape.graphics());
        EXPECT_EQ(shape.getBounds(&shape), c.bounds);
        for (rt::Point p : c.hits) EXPECT_EQ(shape.hitObject(p), &shape) << p.x << "," << p.y;
        for (rt::Point p : c.misses) EXPECT_EQ(shape.hitObject(p), nullptr) << p.x << "," << p.y;
    }
}

TEST(NativeShapeGeometry, HitsAreTestedInTheShapesOwnSpace) {
    auto holder = std::make_shared<rt::Sprite>();
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 10, 10);
    holder->addChild(shape);
    holder->setX(100);
    holder->setScaleX(3);
    holder->setRotation(90);
    // (0..10, 0..10) stretched three times in x, then turned a quarter: x from 90 to 100, y from 0 to 30.
    EXPECT_EQ(holder->hitObject({95, 25}), shape.get());
    // Undoing the transform shows why: (95, 25) comes back to about (8.3, 5), inside the square;
    // (85, 15) to (5, 15), beyond it in y; (95, 35) to about (11.7, 5), beyond it in x.
    EXPECT_EQ(holder->hitObject({85, 15}), nullptr);
    EXPECT_EQ(holder->hitObject({95, 35}), nullptr);
    shape->setVisible(false);
    EXPECT_EQ(holder->hitObject({95, 25}), nullptr);
}

TEST_F(NativeShape, RadialGradientsRunFromTheFocalPointToTheEllipseOfTheirBox) {
    struct Case {
        std::string name;
        std::optional<rt::GradientBox> box;
        // Where the focal point lies between the centre, 0, and the edge of the ellipse, 1.
        double focalPointRatio;
        // Pixels of the 200 by 100 rectangle at (0, 0) and their expected red channel (from
        // red at the focal point to blue on the ellipse and beyond).
        std::vector<std::tuple<int, int, int>> reds;
    };
    // The figure's own ellipse has its centre at (100, 50) and half axes of 100 and 50. (50, 25)
    // is half of each axis away, a distance of 0.71, which leaves red at 75. With the ratio 0.5
    // the focal point is at x 150; from there the left edge is 150 away, so x 50 is two thirds
    // along (red 85), while the right edge is only 50 away.
    const std::vector<Case> cases = {
        {"the figure's own ellipse by default", std::nullopt, 0,
         {{100, 50, 255}, {150, 50, 128}, {100, 75, 128}, {50, 25, 75}, {2, 2, 0}}},
        {"a quarter turn trades the axes", rt::GradientBox{200, 100, std::numbers::pi / 2, 0, 0}, 0,
         {{100, 50, 255}, {125, 50, 128}, {100, 99, 129}, {150, 50, 0}}},
        {"a focal point halfway to the right", std::nullopt, 0.5,
         {{150, 50, 255}, {50, 50, 85}, {100, 50, 170}, {199, 50, 5}}},
        {"a box of no height: all of it beyond", rt::GradientBox{200, 0, 0, 0, 50}, 0, {{100, 50, 0}, {10, 10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = addShape([&](rt::Graphics& g) {
            g.beginRadialGradientFill({{0xFF0000, 1, 0}, {0x0000FF, 1, 1}}, c.box, c.focalPointRatio);
            g.drawRect(0, 0, 200, 100);
        });
        for (auto [x, y, r] : c.reds) {
            const std::uint32_t p = pixel(x, y);
            // Wider than for the linear gradients because the ramp can be steeper: right of the
            // shifted focal point all 255 steps fit into 50 pixels, about 5 for each pixel.
            EXPECT_NEAR(red(p), r, 6) << x << "," << y;
            EXPECT_NEAR(blue(p), 255 - r, 6) << x << "," << y;
        }
        app.stage().removeChild(shape.get());
    }
}

} // namespace
