/*
 * Checks the framework's own hit test, which looks through a static list of registered objects for
 * one under the pointer. The fixture connects GeneralSetup::container to the test's stage and
 * empties the list; add() then puts objects both on the stage and in the list. Tests move the
 * pointer with hitAt() or hover() and read the result from simulateClick() or from a newly made
 * event. The container and the list are static and outlive a single test, so they are set afresh
 * each time.
 */
#include "framework/events/iMouseEvent.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kavelin::GeneralSetup;
using kavelin::iMouseEvent;
using kavelin::iMouseEventProperties;

// The rectangle is drawn at (x, y) inside a shape that itself stays unmoved, so for an object
// placed directly on the stage these are stage coordinates.
std::shared_ptr<rt::Shape> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A stage known to the framework, with nothing registered yet.
struct HitScene : ::testing::Test {
    HitScene() {
        GeneralSetup::container = app.runtime().stagePtr();
        iMouseEvent::displayList.clear();
    }
    // The name of the object the hit test finds with the pointer at (x, y), or "" for none.
    std::string hitAt(double x, double y) {
        app.hover(x, y);
        const iMouseEventProperties result = iMouseEvent::simulateClick();
        // The flag and the object must agree on every call, whichever test is running.
        EXPECT_EQ(result.hit(), result.currentObject() != nullptr);
        return result.currentObject() ? result.currentObject()->name() : "";
    }
    void add(const std::shared_ptr<rt::DisplayObject>& object) {
        app.stage().addChild(object);
        // The list holds weak references: registering an object does not keep it alive, and the
        // stage may be its only owner.
        iMouseEvent::displayList.push_back(object);
    }
    testsupport::Headless app;
};

// Registration order decides, not drawing order. The boxes overlap from 50 to 100, where the first
// wins though the second lies above it. At x 100 the first no longer counts, as its right edge is
// outside the box.
TEST_F(HitScene, TheFirstRegisteredObjectUnderThePointerWins) {
    add(box("first", 0, 0, 100, 100));
    add(box("second", 50, 50, 100, 100)); // drawn above the first, registered after it
    EXPECT_EQ(hitAt(75, 75), "first");
    EXPECT_EQ(hitAt(125, 125), "second");
    EXPECT_EQ(hitAt(25, 25), "first");
    EXPECT_EQ(hitAt(200, 200), "");
    EXPECT_EQ(hitAt(100, 75), "second"); // the first's box ends where the second's goes on
}

// The ring spans roughly 50 to 150 in its own coordinates, which the holder's scale of 2 and shift
// of 10 turn into roughly 110 to 310 on the stage. The point (112, 55) maps back to (51, 55), in
// the corner of the box but beyond the circle's radius of 50.
TEST_F(HitScene, TheBoxCountsNotTheDrawnShape) {
    auto ring = std::make_shared<rt::Shape>();
    ring->setName("ring");
    ring->graphics().lineStyle(2, 0xFFFFFF);
    ring->graphics().drawCircle(100, 100, 50);
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName("holder");
    holder->setX(10);
    holder->setScaleX(2);
    holder->addChild(ring);
    add(holder);
    EXPECT_EQ(hitAt(112, 55), "holder"); // inside the box's corner, outside the circle
    EXPECT_EQ(hitAt(210, 100), "holder"); // the middle of the ring
    EXPECT_EQ(hitAt(105, 100), "");      // left of the scaled, moved box
}

TEST_F(HitScene, AnEmptyListOrNoStageHitsNothing) {
    app.stage().addChild(box("unregistered", 0, 0, 100, 100));
    EXPECT_EQ(hitAt(50, 50), "");
    add(box("registered", 0, 0, 100, 100));
    // The registered box is still on the stage and in the list, so the missing container alone
    // accounts for the empty result.
    GeneralSetup::container.reset();
    EXPECT_EQ(hitAt(50, 50), "");
}

// Four entries cover the same point, and the first three must be passed over: one is alive but
// taken off the stage, one sits in a container that never was on it, and one has been destroyed.
// Only the fourth, "kept", is left.
TEST_F(HitScene, OnlyObjectsOnTheStageCanBeHit) {
    auto removed = box("removed", 0, 0, 100, 100);
    add(removed);
    auto offStage = std::make_shared<rt::Sprite>();
    auto inside = box("inside a container off the stage", 0, 0, 100, 100);
    offStage->addChild(inside);
    iMouseEvent::displayList.push_back(inside);
    add(box("released", 0, 0, 100, 100));
    add(box("kept", 0, 0, 100, 100));
    app.stage().removeChild(removed.get());
    app.stage().removeChildAt(0); // "released": nothing holds it any more
    EXPECT_TRUE(iMouseEvent::displayList[2].expired());
    EXPECT_EQ(hitAt(50, 50), "kept");
}

TEST_F(HitScene, RemovingAnUnregisteredObjectLeavesEveryRegisteredOne) {
    auto a = box("a", 0, 0, 10, 10);
    auto b = box("b", 20, 0, 10, 10);
    auto c = box("c", 40, 0, 10, 10);
    add(a);
    add(b);
    add(c);
    const auto stranger = box("stranger", 0, 0, 10, 10);
    // An object that is not in the list must not cause another entry to be erased in its place.
    iMouseEvent::removeOfDisplayList(stranger.get());
    EXPECT_EQ(iMouseEvent::displayList.size(), 3u);
    EXPECT_EQ(hitAt(45, 5), "c");

    iMouseEvent::removeOfDisplayList(b.get());
    ASSERT_EQ(iMouseEvent::displayList.size(), 2u);
    EXPECT_EQ(iMouseEvent::displayList[0].lock(), a);
    EXPECT_EQ(iMouseEvent::displayList[1].lock(), c);
    // The second box is still on the stage at x 20 to 30, but it can no longer be hit once its
    // entry is gone.
    EXPECT_EQ(hitAt(25, 5), "");
}

// The hit test runs when the event is constructed. Moving the pointer to (100, 100) afterwards
// changes what a new event finds but not what `over` already holds.
TEST_F(HitScene, TheEventKeepsTheAnswerOfTheMomentItWasMade) {
    add(box("target", 0, 0, 50, 50));
    app.hover(10, 10);
    const iMouseEvent over(iMouseEvent::CLICK_HIT);
    app.hover(100, 100);
    const iMouseEvent away(iMouseEvent::CLICK_HIT);
    EXPECT_TRUE(over.hit());
    ASSERT_TRUE(over.currentObject());
    EXPECT_EQ(over.currentObject()->name(), "target");
    EXPECT_FALSE(away.hit());
    EXPECT_FALSE(away.currentObject());
}

} // namespace
