/*
 * Checks how a SpritePhysic's pivot register turns a registration text into a point in the
 * sprite's own coordinates, and how reads and writes through the register then act on the sprite.
 * The tests register a point with updatePivot and compare point(), which is local, with x() and
 * y(), which give the same point in the parent's space. For an unrotated sprite the values checked
 * fit position + scale * (point - framework pivot) on each axis. Writing x or y moves the sprite,
 * while writing scale, size or rotation must leave the registered point where it was in the
 * parent.
 */
#include "physic/pivot/Pivot.hpp"
#include "physic/pivot/PivotRegister.hpp"
#include "PhysicFixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using physic::Pivot;
using physictest::block;

constexpr double eps = 1e-9;

// Failures are reported at these lines rather than in the calling test, so tables that use it need
// a SCOPED_TRACE to tell which case broke.
void expectPoint(rt::Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
}

// A 100 by 40 block at (10, 20) in a parent sprite.
struct Placed {
    std::shared_ptr<gpu::Sprite> parent = std::make_shared<gpu::Sprite>();
    std::shared_ptr<physic::SpritePhysic> sprite = block(100, 40);
    // Members are initialised in the order declared, so this reference must stay below the sprite
    // it is taken from.
    physic::PivotRegister& pivot = sprite->pivot();
    Placed() {
        parent->addChild(sprite);
        sprite->setX(10);
        sprite->setY(20);
    }
};

TEST(PivotRegister, NamedPointsComeFromTheShownSize) {
    struct Case {
        std::string_view constant;
        const char* text;
        double x, y;
    };
    // The expected coordinates are halves and wholes of the 100 by 40 block. The spellings with
    // "botton" are the accepted texts, and the next test shows that "bottomLeft" names nothing.
    const Case cases[] = {
        {Pivot::TOP_LEFT, "topLeft", 0, 0},         {Pivot::TOP, "top", 50, 0},
        {Pivot::TOP_RIGHT, "topRight", 100, 0},     {Pivot::TOP_CENTER, "topCenter", 50, 0},
        {Pivot::LEFT, "left", 0, 20},               {Pivot::CENTER, "center", 50, 20},
        {Pivot::RIGHT, "right", 100, 20},           {Pivot::BOTTOM_LEFT, "bottonLeft", 0, 40},
        {Pivot::BOTTOM, "botton", 50, 40},          {Pivot::BOTTOM_RIGHT, "bottonRight", 100, 40},
        {Pivot::BOTTOM_CENTER, "bottonCenter", 50, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.constant, c.text);
        // A new sprite for each case keeps a text that registers nothing from passing on the point
        // left by the case before.
        Placed placed;
        placed.sprite->updatePivot(c.text);
        EXPECT_NEAR(placed.pivot.pointX(), c.x, eps);
        EXPECT_NEAR(placed.pivot.pointY(), c.y, eps);
        expectPoint(placed.pivot.point(), c.x, c.y);
        // With scale 1 and no framework pivot, the parent position is just the sprite's position
        // plus the point: "center" gives 10 + 50 = 60 and 20 + 20 = 40.
        EXPECT_NEAR(placed.pivot.x(), 10 + c.x, eps);
        EXPECT_NEAR(placed.pivot.y(), 20 + c.y, eps);
        // Registering never moves the sprite.
        EXPECT_EQ(placed.sprite->x(), 10);
        EXPECT_EQ(placed.sprite->y(), 20);
    }
}

// A text beginning with "manualPoint" is split at its commas: a field left blank counts as 0, a
// missing or unreadable one gives NaN, and fields after the second are ignored. Exponents and
// surrounding spaces are accepted, but infinities, doubled signs and hexadecimal are not. Names
// are matched with their case, so "Center" is unknown.
TEST(PivotRegister, ManualPointsAndTextsThatNameNothing) {
    const double nan = std::nan("");
    struct Case {
        const char* text;
        double x, y; // (50, 20) is the "center" registered before
    };
    const Case cases[] = {
        {"manualPoint,12.5,-3", 12.5, -3},
        {"manualPoint,,5", 0, 5},
        {"manualPointX,1,2", 1, 2},
        {"manualPoint,1,2,3", 1, 2},
        {"manualPoint,7", 7, nan},
        {"manualPoint", nan, nan},
        {"manualPoint,a,2", nan, 2},
        {"manualPoint,1e2, 4 ", 100, 4},
        {"manualPoint,inf,0", nan, 0},
        {"manualPoint,INFINITY,-inf", nan, nan},
        {"manualPoint,nan,+NaN", nan, nan},
        {"manualPoint,+-5,-+5", nan, nan},
        {"manualPoint,+5,-5", 5, -5},
        {"manualPoint,.5,-.25", 0.5, -0.25},
        {"manualPoint,0x10,-", nan, nan},
        {"bottomLeft", 50, 20},
        {"Center", 50, 20},
        {"", 50, 20},
        {"xmanualPoint,1,2", 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Placed placed;
        // Registering "center" first makes the two outcomes distinguishable: an unknown text must
        // leave (50, 20) in place, whereas a manual point with bad fields replaces it, even by
        // NaN.
        placed.sprite->updatePivot("center");
        placed.sprite->updatePivot(c.text);
        for (const auto& [actual, expected] : {std::pair{placed.pivot.pointX(), c.x}, {placed.pivot.pointY(), c.y}}) {
            // NaN compares false with everything, so EXPECT_NEAR could not confirm an expected
            // NaN.
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(actual));
            } else {
                EXPECT_NEAR(actual, expected, eps);
            }
        }
    }
    Placed roundTrip;
    // The text MANUAL_POINT writes must be one that updatePivot can read back to the same numbers.
    roundTrip.sprite->updatePivot(Pivot::MANUAL_POINT(0.1, -7.25));
    expectPoint(roundTrip.pivot.point(), 0.1, -7.25);
}

TEST(PivotRegister, RegistrationIsNotLive) {
    Placed placed;
    placed.sprite->updatePivot("center");
    auto wider = block(200, 10);
    placed.sprite->addChild(wider);
    // The remaining checks rest on this width. The second child is wider but lower, so the shown
    // size becomes 200 by 40, yet the point stays at (50, 20) until the text is registered again.
    ASSERT_NEAR(placed.sprite->width(), 200, eps);
    expectPoint(placed.pivot.point(), 50, 20);
    placed.sprite->updatePivot("center");
    expectPoint(placed.pivot.point(), 100, 20);
}

TEST(PivotRegister, AtHalfScaleTheCentreIsAQuarterOfTheShownSizeFromTheCorner) {
    Placed placed;
    placed.sprite->setScale(0.5);
    placed.sprite->updatePivot("center");
    // The point is half the shown size, 50 by 20, but is then used as a local coordinate, so the
    // scale applies a second time: 10 + 25 * 0.5 = 22.5 in the parent, a quarter of the unscaled
    // width from the corner.
    expectPoint(placed.pivot.point(), 25, 10);
    EXPECT_NEAR(placed.pivot.x(), 10 + 12.5, eps);
    EXPECT_NEAR(placed.pivot.y(), 20 + 5, eps);
}

TEST(PivotRegister, WritingXOrYMovesOnlyThePositionOnThatAxis) {
    Placed placed;
    placed.sprite->updatePivot("bottonRight");
    placed.pivot.setX(300);
    // The registered point is (100, 40), so putting it at x = 300 needs a sprite x of 300 - 100 =
    // 200. Likewise y = 0 needs -40.
    EXPECT_NEAR(placed.sprite->x(), 200, eps);
    EXPECT_EQ(placed.sprite->y(), 20);
    placed.pivot.setY(0);
    EXPECT_NEAR(placed.sprite->y(), -40, eps);
    EXPECT_NEAR(placed.sprite->x(), 200, eps);
    EXPECT_EQ(placed.sprite->scaleX(), 1);
}

TEST(PivotRegister, ReadsTheOriginThroughScaleAndTheFrameworkPivot) {
    Placed placed;
    placed.sprite->setY(100);
    placed.sprite->setScale(0.5);
    placed.sprite->setPivotY(20);
    // No text is registered here, so the point is still the local origin. The framework pivot
    // shifts it by -20 before scaling: 100 - 20 * 0.5 = 90.
    EXPECT_NEAR(placed.pivot.y(), 90, eps);
    // Writing back the value read plus 5 must move the sprite by exactly 5, which fails if the
    // getter and the setter disagree about scale or framework pivot.
    placed.pivot.setY(placed.pivot.y() + 5);
    EXPECT_NEAR(placed.sprite->y(), 105, eps);
}

TEST(PivotRegister, ScalingAboutTheCentreKeepsItInPlace) {
    Placed placed;
    placed.sprite->updatePivot("center");
    placed.pivot.setScaleX(2);
    placed.pivot.setScaleY(2);
    EXPECT_NEAR(placed.pivot.x(), 60, eps);
    EXPECT_NEAR(placed.pivot.y(), 40, eps);
    // Measured in the parent's space: the centre stays at (60, 40) while the size doubles to 200
    // by 80, so the corner moves to 60 - 100 = -40 and 40 - 40 = 0.
    const rt::Rectangle shown = placed.sprite->getBounds(placed.parent.get());
    EXPECT_NEAR(shown.x, 10 - 50, eps);
    EXPECT_NEAR(shown.y, 20 - 20, eps);
    EXPECT_NEAR(shown.width, 200, eps);
    EXPECT_NEAR(shown.height, 80, eps);
}

TEST(PivotRegister, TransformingWritesKeepThePointWhereItIsInTheParent) {
    using Write = std::function<void(physic::PivotRegister&)>;
    using Read = std::function<double(const physic::PivotRegister&)>;
    struct Case {
        const char* name;
        Write write;
        Read read;
        double expected;
    };
    const Case cases[] = {
        {"scaleX", [](auto& p) { p.setScaleX(3); }, [](const auto& p) { return p.scaleX(); }, 3},
        {"scaleY", [](auto& p) { p.setScaleY(-2); }, [](const auto& p) { return p.scaleY(); }, -2},
        {"width", [](auto& p) { p.setWidth(25); }, [](const auto& p) { return p.width(); }, 25},
        {"height", [](auto& p) { p.setHeight(160); }, [](const auto& p) { return p.height(); }, 160},
        {"rotation", [](auto& p) { p.setRotation(std::numbers::pi / 3); }, [](const auto& p) { return p.rotation(); },
         std::numbers::pi / 3},
    };
    // Each write is tried alone on a new sprite, and the value written is read back through the
    // register too, so keeping the point in place cannot be achieved by ignoring the write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An awkward start: stretched, and with the framework pivot moved.
        Placed placed;
        placed.sprite->setScaleX(1.5);
        placed.sprite->setPivotX(30);
        placed.sprite->setPivotY(-8);
        placed.sprite->updatePivot(Pivot::MANUAL_POINT(70, 10));
        // Taken before the write, as the position to be kept: 10 + (70 - 30) * 1.5 = 70 and 20 +
        // (10 + 8) * 1 = 38. With scaleX at 3 and the framework pivot still at 30, that takes a
        // sprite x of 70 - 120 = -50.
        const double x = placed.pivot.x(), y = placed.pivot.y();
        c.write(placed.pivot);
        EXPECT_NEAR(c.read(placed.pivot), c.expected, eps);
        EXPECT_NEAR(placed.pivot.x(), x, eps);
        EXPECT_NEAR(placed.pivot.y(), y, eps);
        // The local point itself must not change; the sprite's position makes up the difference.
        expectPoint(placed.pivot.point(), 70, 10);
    }
}

TEST(PivotRegister, ReadsPassThroughToTheSource) {
    Placed placed;
    placed.sprite->setScaleX(2);
    placed.sprite->setRotation(0.25);
    EXPECT_EQ(placed.pivot.scaleX(), 2);
    EXPECT_EQ(placed.pivot.scaleY(), 1);
    EXPECT_EQ(placed.pivot.rotation(), 0.25);
    EXPECT_EQ(placed.pivot.width(), placed.sprite->width());
    EXPECT_EQ(placed.pivot.height(), placed.sprite->height());
    EXPECT_EQ(placed.pivot.parent(), placed.parent.get());
    // Addresses are compared, because the register must refer to this very sprite and not to a
    // copy.
    EXPECT_EQ(&placed.pivot.source(), placed.sprite.get());
}

TEST(PivotRegister, WithoutAParentItWorksInTheSpaceOfTheSourcePosition) {
    auto loose = block(100, 40);
    loose->setX(5);
    loose->updatePivot("center");
    EXPECT_EQ(loose->pivot().parent(), nullptr);
    EXPECT_NEAR(loose->pivot().x(), 55, eps);
    loose->pivot().setScaleX(2);
    // The point stays at 5 + 50 = 55 although there is no parent to convert to, so the sprite's
    // own position serves as the frame.
    EXPECT_NEAR(loose->pivot().x(), 55, eps);
    loose->pivot().setY(0);
    EXPECT_NEAR(loose->y(), -20, eps);
}

} // namespace
