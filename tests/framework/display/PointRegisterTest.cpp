/*
 * Checks that a PointRegister moves, scales and turns a display object about a chosen point of it,
 * and that SampleResize keeps an object's proportions. Each case works on a fresh Placed box,
 * whose numbers give the expected values: a named or manual point is first found inside the box,
 * then seen in the parent's coordinates by adding the box's position. Only the pointer test needs
 * a stage; the others work on a sprite that is on none.
 */
#include "framework/display/PointRegister.hpp"
#include "framework/display/Registers.hpp"
#include "framework/display/SampleResize.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using kavelin::PointRegister;
using kavelin::Registers;

// Allows for rounding where scaling and turning go through floating-point arithmetic.
constexpr double eps = 1e-9;

// A 100 by 40 native box at (10, 20) in a sprite.
struct Placed {
    std::shared_ptr<rt::Sprite> parent = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> box = std::make_shared<rt::Shape>();
    // The position is set after drawing and adding, and it leaves the box's own drawing at (0, 0),
    // so points inside the box do not include the 10 and 20.
    Placed() {
        box->graphics().beginFill(0x336699);
        box->graphics().drawRect(0, 0, 100, 40);
        parent->addChild(box);
        box->setX(10);
        box->setY(20);
    }
};

TEST(PointRegister, NamedPointsComeFromTheShownSize) {
    struct Case {
        std::string_view constant;
        const char* text;
        double x, y;
    };
    const std::vector<Case> cases = {
        {Registers::TOP_LEFT, "topLeft", 0, 0},         {Registers::TOP, "top", 50, 0},
        {Registers::TOP_RIGHT, "topRight", 100, 0},     {Registers::LEFT, "left", 0, 20},
        {Registers::CENTER, "center", 50, 20},          {Registers::RIGHT, "right", 100, 20},
        {Registers::BOTTOM_LEFT, "bottonLeft", 0, 40},  {Registers::BOTTOM, "botton", 50, 40},
        {Registers::BOTTOM_RIGHT, "bottonRight", 100, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The texts are checked as well as the constants, because newRegister takes plain text;
        // "bottonLeft" and its like are the spellings it knows.
        EXPECT_EQ(c.constant, c.text);
        Placed placed;
        PointRegister point(*placed.box, c.constant);
        EXPECT_NEAR(point.pointX(), c.x, eps);
        EXPECT_NEAR(point.pointY(), c.y, eps);
        // In the parent's coordinates the point is offset by the box's place: the centre (50, 20)
        // is seen at (60, 40).
        EXPECT_NEAR(point.x(), 10 + c.x, eps);
        EXPECT_NEAR(point.y(), 20 + c.y, eps);
    }
}

TEST(PointRegister, TextsThatNameNoPointKeepThePreviousOne) {
    Placed placed;
    PointRegister point(*placed.box, Registers::CENTER);
    // Near misses in spelling or in the case of a letter must leave the centre in force, not fall
    // back to a corner.
    for (const char* text : {"topCenter", "bottonCenter", "bottomLeft", "Center", ""}) {
        SCOPED_TRACE(text);
        point.newRegister(text);
        EXPECT_EQ(point.pointX(), 50);
        EXPECT_EQ(point.pointY(), 20);
    }
    // A manual point is not held to the box: -3 lies above its top edge.
    point.newRegister(Registers::MANUAL_POINT(12.5, -3));
    EXPECT_EQ(point.pointX(), 12.5);
    EXPECT_EQ(point.pointY(), -3);
    EXPECT_EQ(Registers::MANUAL_POINT(12.5, -3), "manualPoint,12.5,-3");
    EXPECT_EQ(Registers::MANUAL_POINT(10, 20), "manualPoint,10,20");
}

TEST(PointRegister, TransformsTurnAndStretchAboutThePoint) {
    Placed placed;
    PointRegister point(*placed.box, Registers::CENTER);
    point.setScaleX(2);
    point.setScaleY(2);
    EXPECT_NEAR(point.x(), 60, eps);
    EXPECT_NEAR(point.y(), 40, eps);
    // The centre stays at (60, 40) while the box grows to 200 by 80, so its origin moves to 60 -
    // 100 = -40 and 40 - 40 = 0.
    EXPECT_NEAR(placed.box->x(), -40, eps);
    EXPECT_NEAR(placed.box->y(), 0, eps);

    point.setRotation(90); // degrees on the native list
    EXPECT_NEAR(point.x(), 60, eps);
    EXPECT_NEAR(point.y(), 40, eps);
    // The quarter turn swaps the sides of the 200 by 80 box.
    EXPECT_NEAR(placed.box->width(), 80, eps);
    EXPECT_NEAR(placed.box->height(), 200, eps);

    // Setting x and y moves the chosen point to that place, not the box's origin.
    point.setX(0);
    point.setY(0);
    EXPECT_NEAR(point.x(), 0, eps);
    EXPECT_NEAR(point.y(), 0, eps);
    EXPECT_EQ(point.parent(), placed.parent.get());
}

TEST(PointRegister, ThePointerIsMeasuredFromThePoint) {
    testsupport::Headless app;
    Placed placed;
    app.stage().addChild(placed.parent);
    placed.parent->setX(100);
    PointRegister point(*placed.box, Registers::CENTER);
    // The fractions are picked so that one result rounds down, 10.4 to 10, and the other up, 10.6
    // to 11; cutting them off would give 10 for both.
    app.hover(170.4, 50.6);
    EXPECT_EQ(point.mouseX(), 10); // 170.4 - 100 - 10 - 50, rounded
    EXPECT_EQ(point.mouseY(), 11); // 50.6 - 20 - 20, rounded
}

TEST(SampleResize, KeepsTheProportionsOfTheSizeBeforeTheChange) {
    struct Case {
        const char* name;
        bool byWidth;
        double value;
        double width, height;
    };
    const std::vector<Case> cases = {
        {"narrower", true, 50, 50, 20},
        {"wider", true, 300, 300, 120},
        {"lower", false, 10, 25, 10},
        {"higher", false, 80, 200, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placed placed;
        // Each function sets the side it is given and returns the other one, scaled alike: width
        // 50 gives 40 * 50 / 100 = 20, and height 10 gives 100 * 10 / 40 = 25.
        const double other = c.byWidth ? kavelin::SampleResize::heightToWidth(*placed.box, c.value)
                                       : kavelin::SampleResize::widthToHeight(*placed.box, c.value);
        EXPECT_NEAR(placed.box->width(), c.width, eps);
        EXPECT_NEAR(placed.box->height(), c.height, eps);
        EXPECT_NEAR(other, c.byWidth ? c.height : c.width, eps);
    }
}

} // namespace
