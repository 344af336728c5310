/*
 * Follows touches from a pointer action to the objects that hear them: hit testing, the way up
 * through the containers, the phases and the conversion of coordinates. The fixture builds a small
 * tree and puts a recording listener on every object in it, so a test acts on the scene and then
 * reads the shared record in order. Some tests add listeners that change the tree, stop the event
 * or look at its touches. Tests that act more than once clear the record in between where earlier
 * entries would blur the result.
 */
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/TouchEvent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gpu::TouchPhase;

// Who heard which touch event, in order.
struct Heard {
    std::string object;
    TouchPhase phase;
    // Kept for comparison by identity, without owning the object.
    const gpu::DisplayObject* target;
    // Member by member equality lets a test compare a whole recorded sequence with the expected
    // one at once.
    friend bool operator==(const Heard&, const Heard&) = default;
};

// A scene of a container holding a 100 by 100 image at (50, 50), with a second image
// beside it at (200, 50); every object on the way records what reaches it.
class TouchTest : public ::testing::Test {
protected:
    // Builds stage, root and holder down to child, with other directly under root. The child
    // covers x and y from 50 to 150, other covers x from 200 to 300 at the same height, and the
    // rest of the stage is empty.
    TouchTest() {
        scene.root->setName("root");
        holder->setName("holder");
        child->setName("child");
        other->setName("other");
        child->setX(50);
        child->setY(50);
        other->setX(200);
        other->setY(50);
        holder->addChild(child);
        scene.root->addChild(holder);
        scene.root->addChild(other);
        scene.engine.stage().setName("stage");
        // The casts give the list one element type, as its entries are sprites, images and the
        // stage itself.
        for (gpu::DisplayObject* o : {static_cast<gpu::DisplayObject*>(child.get()), static_cast<gpu::DisplayObject*>(other.get()),
                                      static_cast<gpu::DisplayObject*>(holder.get()),
                                      static_cast<gpu::DisplayObject*>(scene.root.get()),
                                      static_cast<gpu::DisplayObject*>(&scene.engine.stage())}) {
            o->on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [this, o](gpu::TouchEvent& e) {
                // Asks for the touch as seen from the listening object: containers must find it
                // too, although its target is an object inside them.
                const gpu::Touch* t = e.getTouch(o);
                // ASSERT_NE returns from this listener alone, so a missing touch is reported and
                // left out of the record while the test goes on.
                ASSERT_NE(t, nullptr) << o->name();
                heard.push_back({o->name(), t->phase, t->target()});
            });
        }
    }
    // Picks one object's entries and keeps their order, so index 0 is the first phase it heard.
    std::vector<Heard> heardBy(const std::string& name) const {
        std::vector<Heard> by;
        for (const Heard& h : heard) {
            if (h.object == name) by.push_back(h);
        }
        return by;
    }

    // Declared first, so the scene exists before the objects are built and is destroyed after
    // them.
    gputest::EngineScene scene;
    std::shared_ptr<gpu::Sprite> holder = std::make_shared<gpu::Sprite>();
    std::shared_ptr<gpu::Image> child = std::make_shared<gpu::Image>(gputest::solid(100, 100, 0xFFFF0000));
    std::shared_ptr<gpu::Image> other = std::make_shared<gpu::Image>(gputest::solid(100, 100, 0xFF00FF00));
    std::vector<Heard> heard;
};

// The point (60, 70) lies in the child. Each phase climbs the full path before the next one
// starts, and the target remains the child at every level; other is not on the path and hears
// nothing.
TEST_F(TouchTest, ATouchGoesToItsTargetThenUpEveryContainerToTheStage) {
    scene.app.tap(60, 70);
    const gpu::DisplayObject* c = child.get();
    EXPECT_EQ(heard, (std::vector<Heard>{{"child", TouchPhase::BEGAN, c},
                                         {"holder", TouchPhase::BEGAN, c},
                                         {"root", TouchPhase::BEGAN, c},
                                         {"stage", TouchPhase::BEGAN, c},
                                         {"child", TouchPhase::ENDED, c},
                                         {"holder", TouchPhase::ENDED, c},
                                         {"root", TouchPhase::ENDED, c},
                                         {"stage", TouchPhase::ENDED, c}}));
}

TEST_F(TouchTest, ThePathStaysWhenTheTargetLeavesTheTreeInItsOwnHandler) {
    child->addEventListener(gpu::TouchEvent::TOUCH, [this](rt::Event&) { child->removeFromParent(); });
    bool rootFoundTheBeginning = false;
    scene.root->on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [&](gpu::TouchEvent& e) {
        // Root is asked after the child has left the tree, so the touch has to be found by the
        // path fixed at the press and not by the current parents.
        const gpu::Touch* began = e.getTouch(scene.root.get(), TouchPhase::BEGAN);
        rootFoundTheBeginning = began && began->target() == child.get();
    });
    scene.app.press(60, 70);
    EXPECT_EQ(child->parent(), nullptr);
    // Checked before any further phase: the listener assigns anew on each event, and a later one
    // has no BEGAN touch, which would set this back to false.
    EXPECT_TRUE(rootFoundTheBeginning);
    // One entry each for child, holder, root and stage.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(heardBy("stage").size(), 1u);
    // Its later phases travel the same path, though the child is no longer on the stage.
    scene.app.move(300, 300);
    scene.app.release(300, 300);
    EXPECT_EQ(heardBy("root").size(), 3u);
    EXPECT_EQ(heardBy("holder").back().phase, TouchPhase::ENDED);
}

// Each change is tried on the child and on its container. A hidden or untouchable holder takes the
// child out with it, and since containers are not hit on their own empty area, the press falls
// through to the stage.
TEST_F(TouchTest, OnlyInvisibilityAndUntouchabilityTakeAnObjectOutOfHitTesting) {
    struct Case {
        const char* change;
        std::function<void(gpu::DisplayObject&)> apply;
        const char* target;
    };
    const Case cases[] = {
        {"nothing", [](gpu::DisplayObject&) {}, "child"},
        {"alpha 0", [](gpu::DisplayObject& o) { o.setAlpha(0); }, "child"},
        {"invisible", [](gpu::DisplayObject& o) { o.setVisible(false); }, "stage"},
        {"untouchable", [](gpu::DisplayObject& o) { o.setTouchable(false); }, "stage"},
    };
    for (const Case& c : cases) {
        for (gpu::DisplayObject* o : {static_cast<gpu::DisplayObject*>(child.get()), static_cast<gpu::DisplayObject*>(holder.get())}) {
            // Both objects are restored each time, since the previous round may have changed
            // either of them.
            child->setAlpha(1);
            child->setVisible(true);
            child->setTouchable(true);
            holder->setAlpha(1);
            holder->setVisible(true);
            holder->setTouchable(true);
            c.apply(*o);
            heard.clear();
            scene.app.press(60, 70);
            ASSERT_FALSE(heard.empty());
            // The target hears an event first, so the front entry names the object that was hit.
            EXPECT_EQ(heard.front().object, c.target) << c.change << " on " << o->name();
            // Lifts the touch so that the next round starts with none down.
            scene.app.release(60, 70);
        }
    }
}

// The object under the press remains the target until release. Here the touch starts on the child
// and ends over other, yet the child hears all three phases and other hears none.
TEST_F(TouchTest, MovingOrEndingOnAnObjectIsNoBeginningThere) {
    bool otherSawABeginning = false;
    other->on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH,
                               [&](gpu::TouchEvent& e) { otherSawABeginning |= e.getTouch(other.get(), TouchPhase::BEGAN) != nullptr; });
    scene.app.press(60, 70);
    scene.app.move(220, 70);
    scene.app.release(230, 70);
    EXPECT_FALSE(otherSawABeginning);
    EXPECT_TRUE(heardBy("other").empty());
    const auto byChild = heardBy("child");
    ASSERT_EQ(byChild.size(), 3u);
    EXPECT_EQ(byChild[1].phase, TouchPhase::MOVED);
    EXPECT_EQ(byChild[2].phase, TouchPhase::ENDED);
    // A touch that began on empty stage and moves over the child does not reach it either.
    heard.clear();
    // Nothing lies at (10, 400), so the stage itself becomes the target and keeps the touch
    // through the move and the release.
    scene.app.press(10, 400);
    scene.app.move(60, 70);
    scene.app.release(60, 70);
    EXPECT_TRUE(heardBy("child").empty());
    EXPECT_EQ(heardBy("stage").size(), 3u);
}

TEST_F(TouchTest, TheMouseHoversWithoutAPress) {
    // The point lies in other, and the hover climbs to the containers as a touch does, so root
    // hears it too.
    scene.app.hover(250, 60);
    ASSERT_EQ(heardBy("other").size(), 1u);
    EXPECT_EQ(heardBy("other").front().phase, TouchPhase::HOVER);
    EXPECT_EQ(heardBy("root").front().phase, TouchPhase::HOVER);
    // A hover is not a touch that is down: a release after it belongs to nobody.
    EXPECT_FALSE(scene.engine.pointer({0, rt::PointerPhase::UP, 250, 60}));
}

TEST_F(TouchTest, OtherTouchesThatAreDownComeAlongAsStationary) {
    // Pressed before the listener below is added, so the list starts with the second touch.
    scene.app.press(60, 70, 1);
    std::vector<std::pair<int, TouchPhase>> touchesOfLastEvent;
    scene.root->on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [&](gpu::TouchEvent& e) {
        // Emptied on each event, which leaves the touches of the latest one only.
        touchesOfLastEvent.clear();
        for (const gpu::Touch& t : e.touches()) touchesOfLastEvent.emplace_back(t.id, t.phase);
    });
    scene.app.press(250, 60, 2);
    // The touch that caused the event comes first, then those that are merely down. Root sees
    // both, though one is on the child and the other on other.
    EXPECT_EQ(touchesOfLastEvent, (std::vector<std::pair<int, TouchPhase>>{{2, TouchPhase::BEGAN}, {1, TouchPhase::STATIONARY}}));
    scene.app.move(70, 80, 1);
    EXPECT_EQ(touchesOfLastEvent, (std::vector<std::pair<int, TouchPhase>>{{1, TouchPhase::MOVED}, {2, TouchPhase::STATIONARY}}));
    // Once lifted, touch 1 is forgotten, so the release of touch 2 carries that touch alone.
    scene.app.release(70, 80, 1);
    scene.app.release(250, 60, 2);
    EXPECT_EQ(touchesOfLastEvent, (std::vector<std::pair<int, TouchPhase>>{{2, TouchPhase::ENDED}}));
}

TEST_F(TouchTest, StoppingPropagationEndsTheWayUp) {
    holder->addEventListener(gpu::TouchEvent::TOUCH, [](rt::Event& e) { e.stopPropagation(); });
    scene.app.press(60, 70);
    // Stopping takes effect above the holder: its own recording listener still runs, while root
    // and stage hear nothing.
    EXPECT_EQ(heardBy("holder").size(), 1u);
    EXPECT_TRUE(heardBy("root").empty());
    EXPECT_TRUE(heardBy("stage").empty());
}

TEST_F(TouchTest, PointsAreConvertedThroughTheViewportAndOnlyItsAreaIsTheEngines) {
    // The stage drawn at twice its size, 100 pixels from the native left edge.
    scene.engine.setViewPort({100, 0, 614, 1024});
    double x = 0, y = 0;
    child->on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [&](gpu::TouchEvent& e) {
        // getLocation gives the point in the child's own coordinates, so the child's position is
        // taken off as well as the viewport's offset and scale.
        const rt::Point local = e.getTouch(child.get())->getLocation(*child);
        x = local.x;
        y = local.y;
    });
    // Native x is 220: less the offset of 100 and halved, it is 60 on the stage. Native y is 140,
    // which gives 70. The child stands at (50, 50), which leaves (10, 20) inside it. The result is
    // true because the engine took the pointer.
    EXPECT_TRUE(scene.engine.pointer({1, rt::PointerPhase::DOWN, 100 + 2 * 60, 2 * 70}));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    EXPECT_TRUE(scene.engine.pointer({1, rt::PointerPhase::UP, 100 + 2 * 60, 2 * 70}));
    // Drops the entries of the accepted touch, so that the record can show that none of the
    // following reached an object.
    heard.clear();
    // Native x 50 lies left of the viewport, so the press is refused. Its move and release are
    // refused too, although (300, 300) is inside: a touch belongs to the engine only if its press
    // did. A hover outside is turned down in the same way.
    EXPECT_FALSE(scene.engine.pointer({2, rt::PointerPhase::DOWN, 50, 50}));
    EXPECT_FALSE(scene.engine.pointer({2, rt::PointerPhase::MOVE, 300, 300}));
    EXPECT_FALSE(scene.engine.pointer({2, rt::PointerPhase::UP, 300, 300}));
    EXPECT_FALSE(scene.engine.pointer({0, rt::PointerPhase::HOVER, 50, 50}));
    EXPECT_TRUE(heard.empty());
}

} // namespace
