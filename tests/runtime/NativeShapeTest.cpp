#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t BACKGROUND = 0x204060;

class NativeShape : public ::testing::Test {
protected:
    std::shared_ptr<rt::Shape> addShape(const std::function<void(rt::Graphics&)>& draw) {
        auto shape = std::make_shared<rt::Shape>();
        draw(shape->graphics());
        app.stage().addChild(shape);
        return shape;
    }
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
        app.stage().removeChild(shape.get());
    }
}

TEST_F(NativeShape, OutlinesAreCentredOnTheEdgeAndFillsKeepTheirOwnColour) {
    addShape([](rt::Graphics& g) {
        g.lineStyle(4, 0x0000FF);
        g.beginFill(0x00FF00);
        g.drawRect(20, 20, 40, 40);
    });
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
    shape->setX(30);
    shape->setAlpha(0.5);
    shape->graphics().beginFill(0x00FF00); // a new fill alone changes no figure
    app.runFrames(2);
    EXPECT_EQ(shape->rasterizations(), 1);
    shape->graphics().drawCircle(50, 50, 5);
    app.runFrames(2);
    EXPECT_EQ(shape->rasterizations(), 2);
    holder->setScaleX(2);
    app.runFrames(2);
    EXPECT_EQ(shape->rasterizations(), 3);
    shape->graphics().clear();
    app.runFrames(1);
    EXPECT_EQ(shape->rasterizations(), 4);
    EXPECT_TRUE(testsupport::sameColour(pixel(40, 10), BACKGROUND));
}

TEST_F(NativeShape, APictureSurvivesTheRendererBeingReplaced) {
    auto shape = addShape([](rt::Graphics& g) { g.beginFill(0xFF0000); g.drawRect(0, 0, 20, 20); });
    app.runFrames(1);
    app.runtime().resizeStage(200, 200);
    EXPECT_TRUE(testsupport::sameColour(pixel(10, 10), 0xFF0000));
    app.runtime().resizeStage(220, 220);
    shape->setX(30);
    EXPECT_TRUE(testsupport::sameColour(pixel(40, 10), 0xFF0000));
    EXPECT_TRUE(testsupport::sameColour(pixel(10, 10), BACKGROUND));
    EXPECT_EQ(shape->rasterizations(), 1); // only uploaded again
}

TEST(NativeShapeRuntimes, APictureThatOutlivesItsRuntimeShowsOnTheNextOne) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 20, 20);
    for (int round = 0; round < 3; ++round) {
        testsupport::Headless app;
        testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
        app.stage().addChild(shape);
        SDL_ClearError();
        app.runFrames(1);
        const rt::SurfacePtr picture = app.capture();
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, 10, 10), 0xFF0000)) << round;
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, 25, 10), BACKGROUND)) << round;
        EXPECT_STREQ(SDL_GetError(), "") << round; // the last runtime's upload was never handed to SDL
    }
    EXPECT_EQ(shape->rasterizations(), 1);
}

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
    EXPECT_EQ(holder->hitObject({85, 15}), nullptr);
    EXPECT_EQ(holder->hitObject({95, 35}), nullptr);
    shape->setVisible(false);
    EXPECT_EQ(holder->hitObject({95, 25}), nullptr);
}

} // namespace
