/*
 * Checks colour transforms, drop shadows, masks and cached pictures by drawing a scene and reading
 * single pixels back. A layer of one known colour lies beneath the display list, so a pixel where
 * nothing is drawn shows that colour. Besides the pixels, some tests count how often an object's
 * offscreen picture was made, which shows whether a change reused or rebuilt it. The rules about
 * who takes the pointer and who may be a mask need no drawing and run on bare objects.
 */
#include "runtime/DropShadowFilter.hpp"
#include "runtime/Error.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Differs from every colour the tests draw, and its three channels differ from each other, so
// blending can be checked channel by channel.
constexpr std::uint32_t BACKGROUND = 0x204060;

// The square is drawn from its own origin and placed by x and y, so moving it leaves its drawing
// unchanged.
std::shared_ptr<rt::Shape> square(double x, double y, double side, std::uint32_t colour) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(0, 0, side, side);
    shape->setX(x);
    shape->setY(y);
    return shape;
}

// Drawn around its own origin, so x and y give the centre.
std::shared_ptr<rt::Shape> disc(double x, double y, double radius, std::uint32_t colour) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawCircle(0, 0, radius);
    shape->setX(x);
    shape->setY(y);
    return shape;
}

class NativeEffects : public ::testing::Test {
protected:
    std::uint32_t pixel(int x, int y) {
        // Every read takes a new capture and so sees the changes made since the last one. Several
        // reads of an unchanged scene must not raise the making counts.
        const rt::SurfacePtr picture = app.capture();
        return testsupport::pixelAt(*picture, x, y);
    }
    void expectColour(int x, int y, std::uint32_t colour, int tolerance = 3) {
        const std::uint32_t p = pixel(x, y);
        EXPECT_TRUE(testsupport::sameColour(p, colour, tolerance))
            << "at " << x << "," << y << ": " << std::hex << (p & 0xFFFFFF) << " for " << colour;
    }

    testsupport::Headless app;
    // Declared after the application because it is built on its runtime; members are destroyed in
    // reverse, so the layer goes first.
    testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
};

TEST_F(NativeEffects, AColourTransformTintsOrFadesThePicture) {
    auto shape = square(10, 10, 40, 0xFF0000);
    app.stage().addChild(shape);
    rt::ColorTransform tint;
    tint.setColor(0x00FF00);
    EXPECT_EQ(tint.color(), 0x00FF00u);
    shape->setColorTransform(tint);
    expectColour(30, 30, 0x00FF00);
    expectColour(60, 30, BACKGROUND); // only the picture is tinted
    rt::ColorTransform half;
    // Halfway between red and the background: red is (255 + 32) / 2, about 0x90, while green and
    // blue are half of 0x40 and 0x60. That gives 0x902030.
    half.alphaMultiplier = 0.5;
    shape->setColorTransform(half);
    expectColour(30, 30, 0x902030, 4); // red over the background at half opacity
    // The two makings counted below are one for the tint and one for the fade. The tinted square
    // was read twice but made once.
    shape->setColorTransform({});
    EXPECT_EQ(shape->offscreenMakings(), 2); // no effect left: drawn straight again
    expectColour(30, 30, 0xFF0000);
}

TEST_F(NativeEffects, ADropShadowFallsAtItsAngleAndDistanceUnderThePicture) {
    struct Case {
        std::string name;
        rt::DropShadowFilter shadow;
        std::vector<std::pair<int, int>> dark;
        std::vector<std::pair<int, int>> clear;
    };
    // A white square from (20, 20) to (40, 40).
    const std::vector<Case> cases = {
        {"down and right, sharp", rt::DropShadowFilter(4, 45, 0x000000, 1, 0, 0), {{42, 42}, {23, 42}, {42, 23}},
         {{22, 42}, {43, 43}, {18, 18}}},
        {"up, sharp", rt::DropShadowFilter(5, -90, 0x000000, 1, 0, 0), {{30, 16}, {20, 15}}, {{30, 14}, {30, 41}}},
        {"the framework's text shadow", rt::DropShadowFilter(1, 45, 0x000000, 1, 0, 0), {{40, 40}, {21, 40}},
         {{41, 41}, {20, 41}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = square(20, 20, 20, 0xFFFFFF);
        shape->setFilters({std::make_shared<rt::DropShadowFilter>(c.shadow)});
        app.stage().addChild(shape);
        expectColour(30, 30, 0xFFFFFF);
        // A distance of 4 at 45 degrees is 4 * 0.707 = 2.83, which lands on 3 pixels each way. The
        // shadow then covers 23 to 43, so 42 is dark and 43 is already clear. Going up by 5 it
        // starts at y 15, so 15 is dark and 14 clear.
        for (auto [x, y] : c.dark) expectColour(x, y, 0x000000);
        for (auto [x, y] : c.clear) expectColour(x, y, BACKGROUND);
        // Taken off again so that the next case draws on an empty stage.
        app.stage().removeChild(shape.get());
    }
}

TEST_F(NativeEffects, AShadowsBlurOpacityAndStrengthShadeIt) {
    auto shape = square(20, 20, 40, 0xFFFFFF);
    app.stage().addChild(shape);
    // Reads the red channel alone, which is enough for a black shadow: 0 is full shadow and 32 the
    // bare background.
    const auto shadeAt = [&](int x, int y) { return static_cast<int>((pixel(x, y) >> 16) & 255); };
    // The square spans 20 to 60, so a shadow moved 10 to the right ends at x 70. A blur of 9
    // spreads that edge about 4.5 pixels each way: 66 and 73 lie within the slope and 76 beyond
    // it.
    shape->setFilters({std::make_shared<rt::DropShadowFilter>(10, 0, 0x000000, 1, 9, 9)});
    // Blurred across its edge: darkest inside, fading outward, gone beyond the blur.
    const int inside = shadeAt(66, 40), edge = shadeAt(70, 40), outside = shadeAt(73, 40);
    EXPECT_LT(inside, edge);
    EXPECT_LT(edge, outside);
    // On the edge itself the shadow covers half, so the red of 32 falls to about 16.
    EXPECT_NEAR(edge, (0x20 + 0) / 2, 6);
    expectColour(76, 40, BACKGROUND);
    shape->setFilters({std::make_shared<rt::DropShadowFilter>(10, 0, 0x000000, 0.5, 0, 0)});
    // At x 65 the point is past the square, which ends at 60, but still inside the shadow, which
    // ends at 70.
    expectColour(65, 40, 0x102030, 3); // half the background's brightness
    shape->setFilters({std::make_shared<rt::DropShadowFilter>(10, 0, 0x000000, 0.25, 9, 9, 4)});
    EXPECT_LT(shadeAt(66, 40), 4); // strength 4 makes a quarter-opacity blur opaque inside
}

TEST_F(NativeEffects, AMaskShowsOnlyWhatItCoversAndIsNotDrawnItself) {
    auto content = square(0, 0, 100, 0xFF0000);
    auto mask = disc(50, 50, 20, 0x00FF00);
    app.stage().addChild(content);
    app.stage().addChild(mask);
    content->setMask(mask);
    EXPECT_TRUE(mask->isMask());
    expectColour(50, 50, 0xFF0000);
    // The disc reaches from y 30 to 70, so 32 is just inside it and 28 just outside.
    expectColour(50, 32, 0xFF0000);
    expectColour(50, 28, BACKGROUND);
    expectColour(10, 10, BACKGROUND);
    mask->setX(20); // the mask moves: what shows moves with it
    expectColour(20, 50, 0xFF0000);
    expectColour(50, 50, BACKGROUND);
    // The disc was added after the square, so once it stops masking it shows on top in its own
    // green.
    content->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
    expectColour(50, 50, 0xFF0000);
    expectColour(20, 50, 0x00FF00); // drawn again as itself
}

TEST_F(NativeEffects, AMaskOffTheListStandsInTheObjectsParentSpace) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setX(100);
    auto content = square(10, 0, 100, 0xFF0000);
    holder->addChild(content);
    app.stage().addChild(holder);
    // The mask has no parent, so its place is read in the holder's space: centre (30, 30) there is
    // (130, 30) on the stage.
    content->setMask(disc(30, 30, 10, 0xFFFFFF));
    expectColour(130, 30, 0xFF0000);
    // Both points lie on the square, which covers 110 to 210 across, but 15 and 20 pixels from the
    // centre of a mask of radius 10. It is the mask that hides them.
    expectColour(130, 15, BACKGROUND);
    expectColour(150, 30, BACKGROUND);
}

TEST_F(NativeEffects, ACachedPictureIsRemadeOnlyWhenItsContentOrScaleChanges) {
    auto holder = std::make_shared<rt::Sprite>();
    auto child = square(0, 0, 20, 0x0000FF);
    holder->addChild(child);
    holder->setCacheAsBitmap(true);
    app.stage().addChild(holder);
    struct Step {
        std::string change;
        std::function<void()> apply;
        // The running total since the holder was created, not the number for this step.
        int makings;
    };
    // The steps build on one another, so their order matters. Moving or fading the holder changes
    // just how its picture is placed and keeps the count. A change below the holder or in its
    // scale alters the picture and adds one.
    const std::vector<Step> steps = {
        {"first frame", [] {}, 1},
        {"a still frame", [] {}, 1},
        {"the holder moves", [&] { holder->setX(50), holder->setY(10); }, 1},
        {"the holder fades", [&] { holder->setAlpha(0.5); }, 1},
        {"a child moves", [&] { child->setX(5); }, 2},
        {"a child draws", [&] { child->graphics().drawRect(30, 0, 5, 5); }, 3},
        {"the holder zooms", [&] { holder->setScale(2); }, 4},
        {"a child is added", [&] { holder->addChild(square(0, 30, 5, 0xFFFFFF)); }, 5},
        {"caching ends", [&] { holder->setCacheAsBitmap(false); }, 5},
    };
    for (const Step& step : steps) {
        step.apply();
        app.runFrames(1);
        EXPECT_EQ(holder->offscreenMakings(), step.makings) << step.change;
    }
    // The child has no effect of its own, so it is drawn straight into the holder's picture and
    // never gets a separate one.
    EXPECT_EQ(child->offscreenMakings(), 0);
}

TEST_F(NativeEffects, AMovedCachedPictureShowsWhereItsObjectIs) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(square(0, 0, 20, 0x0000FF));
    holder->setFilters({std::make_shared<rt::DropShadowFilter>(4, 45, 0xFFFFFF, 1, 0, 0)});
    app.stage().addChild(holder);
    expectColour(10, 10, 0x0000FF);
    holder->setX(100);
    holder->setY(50);
    expectColour(110, 60, 0x0000FF);
    // At (100, 50) the square ends at (120, 70) and its shadow, 3 pixels further, at (123, 73).
    // This point is therefore in the shadow alone.
    expectColour(122, 72, 0xFFFFFF);
    expectColour(10, 10, BACKGROUND);
    // The move shifted the picture, shadow included, without making it again.
    EXPECT_EQ(holder->offscreenMakings(), 1);
}

TEST_F(NativeEffects, EffectsNestAndSteadyFramesAllocateNothing) {
    auto holder = std::make_shared<rt::Sprite>();
    auto shadowed = square(10, 10, 30, 0xFFFFFF);
    shadowed->setFilters({std::make_shared<rt::DropShadowFilter>(3, 45, 0x000000, 1, 2, 2)});
    holder->addChild(shadowed);
    // The fill colour of a mask does not show, as only the area it covers counts.
    auto mask = square(0, 0, 25, 0);
    holder->addChild(mask);
    holder->setCacheAsBitmap(true);
    shadowed->setMask(mask);
    rt::ColorTransform tint;
    tint.setColor(0xFFFF00);
    holder->setColorTransform(tint);
    app.stage().addChild(holder);
    // The first frames make the pictures and whatever they need, so that the count below sees just
    // the steady state.
    app.runFrames(2);
    expectColour(20, 20, 0xFFFF00); // white, masked, shadowed, then tinted with its holder
    // The shadowed square covers this point, but the mask ends at 25, so nothing of it is left
    // here.
    expectColour(30, 30, BACKGROUND);
    const std::size_t allocations = testsupport::allocationsDuring([&] {
        // The holder moves from 0 to 9 during the count, so these frames have something new to
        // show and still must neither allocate nor remake a picture.
        for (int i = 0; i < 10; ++i) {
            holder->setX(i);
            app.runFrames(1);
        }
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(holder->offscreenMakings(), 1);
    EXPECT_EQ(shadowed->offscreenMakings(), 1);
}

TEST(NativeEffectsRules, WhatAMaskHidesTakesNoPointerNorDoesTheMask) {
    // A plain sprite serves as the root, since finding the object under a point needs no running
    // application.
    rt::Sprite stage;
    auto holder = std::make_shared<rt::Sprite>();
    holder->setX(100);
    auto content = square(0, 0, 100, 0xFF0000);
    holder->addChild(content);
    stage.addChild(holder);
    auto onList = disc(150, 50, 20, 0x00FF00);
    stage.addChild(onList);
    struct Case {
        const char* where;
        rt::Point point;
        const rt::DisplayObject* hit;
    };
    // The disc lies above the square, yet at (150, 50) the pointer goes to the square, because an
    // object in use as a mask is passed over. At (110, 10) the square is there but hidden, so
    // nothing is hit.
    content->setMask(onList);
    const Case onListCases[] = {
        {"inside the mask", {150, 50}, content.get()},
        {"outside it", {110, 10}, nullptr},
    };
    for (const Case& c : onListCases) EXPECT_EQ(stage.hitObject(c.point), c.hit) << c.where;
    content->setMask(disc(20, 20, 10, 0)); // loose: in the holder's space
    // The loose mask's centre (20, 20) in the holder is (120, 20) on the stage.
    EXPECT_EQ(stage.hitObject({120, 20}), content.get());
    EXPECT_EQ(stage.hitObject({150, 50}), onList.get()); // drawn and hit again once it no longer masks
    // This point is on the square but outside both discs, so neither the search from the root nor
    // the square's own test may report a hit.
    EXPECT_EQ(stage.hitObject({180, 80}), nullptr);
    EXPECT_FALSE(content->hitTestPoint({180, 80}));
}

TEST(NativeEffectsRules, AnObjectCannotMaskItself) {
    auto shape = std::make_shared<rt::Shape>();
    // Refused at the call, before a picture that depends on itself could ever be drawn.
    EXPECT_THROW(shape->setMask(shape), rt::Error);
    auto mask = std::make_shared<rt::Shape>();
    {
        // The masked object dies at the end of the block while the mask lives on, so its
        // destruction has to release the mask.
        auto masked = std::make_shared<rt::Shape>();
        masked->setMask(mask);
        EXPECT_TRUE(mask->isMask());
    }
    EXPECT_FALSE(mask->isMask()); // the masked object went: its mask is drawn again
}

TEST_F(NativeEffects, InnerAndKnockoutShadowsShowTheShadowInsideTheShapeOrWithoutIt) {
    struct Case {
        std::string name;
        rt::DropShadowFilter shadow;
        // White is the shape still showing, and clear is the background, which for a knockout must
        // also be seen within the shape's own place.
        std::vector<std::pair<int, int>> dark, white, clear;
    };
    // A white square from (20, 20) to (40, 40), a sharp black shadow 4 pixels down and right.
    const auto sharp = [](bool inner, bool knockout) {
        return rt::DropShadowFilter(4, 45, 0x000000, 1, 0, 0, 1, 1, inner, knockout);
    };
    // The offset is 3 pixels each way, as 4 * 0.707 is 2.83. An inner shadow fills what the
    // shifted square leaves uncovered, a band from 20 to 23 along the top and left, so (22, 30) is
    // dark and (25, 25) white. A knockout removes the square and keeps the part of the shadow
    // outside it.
    const std::vector<Case> cases = {
        {"inner: along the top and left inside, nothing outside", sharp(true, false), {{22, 30}, {30, 22}, {21, 38}},
         {{30, 30}, {38, 38}, {25, 25}}, {{42, 42}, {18, 18}, {30, 42}}},
        {"knockout: the shadow alone, around the shape's place", sharp(false, true), {{42, 42}, {23, 42}, {42, 23}},
         {}, {{30, 30}, {38, 38}, {22, 22}, {18, 18}}},
        {"inner and knockout: the inner shadow alone", sharp(true, true), {{22, 30}, {30, 22}}, {},
         {{30, 30}, {38, 38}, {42, 42}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = square(20, 20, 20, 0xFFFFFF);
        shape->setFilters({std::make_shared<rt::DropShadowFilter>(c.shadow)});
        app.stage().addChild(shape);
        for (auto [x, y] : c.dark) expectColour(x, y, 0x000000);
        for (auto [x, y] : c.white) expectColour(x, y, 0xFFFFFF);
        for (auto [x, y] : c.clear) expectColour(x, y, BACKGROUND);
        app.stage().removeChild(shape.get());
    }
}

TEST_F(NativeEffects, AnInnerShadowWithoutOffsetShadesEveryEdgeAlike) {
    auto shape = square(20, 20, 40, 0xFFFFFF);
    // With a distance of 0 the angle has no effect, so the shading comes from the blur alone and
    // must be the same on all sides.
    shape->setFilters({std::make_shared<rt::DropShadowFilter>(0, 45, 0x000000, 1, 9, 9, 1, 1, true)});
    app.stage().addChild(shape);
    const auto shadeAt = [&](int x, int y) { return static_cast<int>((pixel(x, y) >> 16) & 255); };
    // The square spans 20 to 60, so 20 and 59 are its first and last pixels in each direction.
    const int left = shadeAt(20, 40), right = shadeAt(59, 40), top = shadeAt(40, 20), bottom = shadeAt(40, 59);
    EXPECT_LT(left, 200) << "the edge lies in the shadow of what is around the shape";
    // The left edge serves as the measure for the other three, and a difference of 2 leaves room
    // for rounding.
    for (const int edge : {right, top, bottom}) EXPECT_NEAR(edge, left, 2);
    // The middle is 20 pixels from every edge, well past a blur of 9.
    EXPECT_EQ(shadeAt(40, 40), 255) << "the middle is out of its reach";
    // Just outside the shape the background is untouched, since an inner shadow does not reach
    // beyond the edge.
    expectColour(18, 40, BACKGROUND);
}

} // namespace
