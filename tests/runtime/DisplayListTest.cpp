/*
 * Checks the display tree: how children are ordered, moved and removed, how parent and stage links
 * follow, how coordinates and sizes pass between spaces, and how a change stamp rises towards the
 * root. Trees are built from sprites, shapes and the Box leaf, whose bounds are plain numbers, so
 * expected results can be worked out by hand. Tests about stages and pointers run on a headless
 * application, and the others need just the objects. Order matters within a test, because later
 * checks rely on the tree that earlier calls left behind.
 */
#include "runtime/Error.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A leaf that covers a rectangle, standing in for the shapes drawn on the native list.
class Box : public rt::DisplayObject {
public:
    Box(double w, double h) : w_(w), h_(h) {}

protected:
    // The rectangle starts at the leaf's own origin, so position, rotation and scale are applied
    // on top of it, and the numbers in the tests follow from those alone.
    rt::Rectangle ownBounds() const override { return {0, 0, w_, h_}; }

private:
    double w_, h_;
};

// Collects names from index 0 upward, which is bottom to top in display order, so one comparison
// checks both membership and order.
std::vector<std::string> names(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name());
    return out;
}

std::shared_ptr<rt::Sprite> named(const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

TEST(DisplayList, ContainerOperations) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("c");
    root->addChild(a);
    root->addChild(b);
    // Inserting at 0 pushes a and b up by one place, giving c, a, b.
    root->addChildAt(c, 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a", "b"}));
    root->addChild(c); // already a child: moves to the top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));
    // The list goes from a, b, c to c, a, b, which is why index 1 holds a in the removal below.
    root->setChildIndex(c.get(), 0);
    EXPECT_EQ(root->getChildIndex(c.get()), 0);
    EXPECT_EQ(root->removeChildAt(1), a);
    EXPECT_EQ(a->parent(), nullptr);
    // The child left in the line above. Removing an object that is no child gives null and does
    // not throw, unlike a bad index.
    EXPECT_EQ(root->removeChild(a.get()), nullptr);
    b->addChild(a);
    // The search goes deeper than direct children: a sits inside b, which sits inside root. A
    // container also counts as containing itself.
    EXPECT_TRUE(root->contains(a.get()));
    EXPECT_TRUE(root->contains(root.get()));
    root->addChild(a); // taken from its old container
    EXPECT_EQ(b->numChildren(), 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "b", "a"}));
    // With three children the valid indices are 0 to 2, so 3 is the first one refused. Insertion
    // at 5 is refused too, since it would leave a gap after the third child.
    EXPECT_THROW(root->getChildAt(3), rt::Error);
    EXPECT_THROW(root->addChildAt(named("x"), 5), rt::Error);
    // Here a is a child of root, so accepting root inside it would close a loop in the parent
    // links.
    EXPECT_THROW(a->addChild(root), rt::Error);
}

TEST(DisplayList, AChildOutlivingItsContainerHasNoParent) {
    auto child = named("kept");
    {
        // The only owner of the container lives in this block, while the child is also owned by
        // the test. Leaving the block destroys the container but not the child.
        auto holder = named("holder");
        holder->addChild(child);
        ASSERT_EQ(child->parent(), holder.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr); // walks the parent links, which must not dangle
    auto next = named("next");
    next->addChild(child); // would detach from the dead container first
    EXPECT_EQ(child->parent(), next.get());
}

TEST(DisplayList, StageEventsReachTheWholeSubtree) {
    testsupport::Headless app;
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    std::vector<std::string> events;
    for (auto* o : {outer.get(), inner.get()}) {
        // The object pointer is captured by value because the loop variable changes on each round,
        // while the list is captured by reference so both objects write to the same one.
        o->addEventListener(rt::Event::ADDED_TO_STAGE, [&events, o](rt::Event&) { events.push_back(o->name() + " on"); });
        o->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&events, o](rt::Event&) { events.push_back(o->name() + " off"); });
    }
    EXPECT_EQ(inner->stage(), nullptr);
    app.stage().addChild(outer);
    EXPECT_EQ(inner->stage(), &app.stage());
    app.stage().removeChild(outer.get());
    // The container hears before its child in both directions, on entering as well as on leaving.
    // The inner sprite is told although it was never added to the stage directly.
    EXPECT_EQ(events, (std::vector<std::string>{"outer on", "inner on", "outer off", "inner off"}));
}

TEST(DisplayList, TransformsUseDegreesAndBoundsIncludeChildren) {
    auto root = named("root");
    auto holder = named("holder");
    auto box = std::make_shared<Box>(100, 40);
    holder->addChild(box);
    root->addChild(holder);
    holder->setX(10);
    holder->setY(20);
    holder->setRotation(90);
    // A turn of 90 degrees takes (x, y) to (-y, x), as y points down. The point (100, 0) becomes
    // (0, 100), and the holder's offset of (10, 20) brings it to (10, 120).
    const rt::Point p = box->localToGlobal({100, 0});
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 120, 1e-9);
    // The box's corners map to x = 10 - y and y = 20 + x. With y from 0 to 40 and x from 0 to 100,
    // that spans -30 to 10 across and 20 to 120 down, so width and height change places.
    const rt::Rectangle b = holder->getBounds(root.get());
    EXPECT_NEAR(b.x, -30, 1e-9);
    EXPECT_NEAR(b.y, 20, 1e-9);
    EXPECT_NEAR(b.width, 40, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
    const rt::Point back = box->globalToLocal(p);
    EXPECT_NEAR(back.x, 100, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // Without children or a drawing there is nothing to enclose, so the result is an empty
    // rectangle, even with a null target space.
    EXPECT_TRUE(named("empty")->getBounds(nullptr).isEmpty());
}

TEST(DisplayList, PointerEventsGoToTheTopmostObjectAndBubble) {
    testsupport::Headless app;
    auto panel = named("panel");
    auto low = std::make_shared<Box>(100, 100);
    auto high = std::make_shared<Box>(50, 50);
    low->setName("low");
    high->setName("high");
    panel->addChild(low);
    panel->addChild(high);
    app.stage().addChild(panel);
    std::vector<std::string> seen;
    // The element type is spelled out because the pointers have different classes, and a braced
    // list of mixed pointer types would not be deduced.
    for (auto* o : std::vector<rt::DisplayObject*>{panel.get(), low.get(), high.get()}) {
        // Each entry reads "listener<target", so a bubbled event shows the panel's name first and
        // the box that was hit second.
        o->on<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, [&seen, o](rt::MouseEvent& e) {
            seen.push_back(o->name() + "<" + static_cast<rt::DisplayObject*>(e.target())->name());
        });
    }
    // Both boxes cover (20, 20), and high wins because it was added last. At (80, 80) only low is
    // left, since high ends at 50.
    app.press(20, 20);
    app.release(20, 20);
    app.press(80, 80);
    app.release(80, 80);
    // A hidden object takes no pointer, so the same press at (20, 20) now falls through to low.
    high->setVisible(false);
    app.press(20, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"high<high", "panel<high", "low<low", "panel<low", "low<low",
                                              "panel<low"}));
}

// A leaf's own placement marks only its containers; what it draws marks it and every container
// above it, so a cached picture of a subtree is redrawn exactly when it must be.
TEST(DisplayList, ChangeMarksRiseWhereThePictureChanges) {
    // The three flags say whose stamp must differ after the change, so a mark that fails to rise
    // and one that rises needlessly both fail the test.
    struct Case {
        const char* change;
        std::function<void(rt::Sprite& holder, rt::Shape& leaf)> apply;
        bool leaf, holder, root;
    };
    const Case cases[] = {
        {"the leaf moves", [](rt::Sprite&, rt::Shape& l) { l.setX(5); }, false, true, true},
        {"the leaf turns", [](rt::Sprite&, rt::Shape& l) { l.setRotation(90); }, false, true, true},
        {"the leaf fades", [](rt::Sprite&, rt::Shape& l) { l.setAlpha(0.5); }, false, true, true},
        {"the leaf hides", [](rt::Sprite&, rt::Shape& l) { l.setVisible(false); }, false, true, true},
        {"the leaf is resized", [](rt::Sprite&, rt::Shape& l) { l.setWidth(8); }, false, true, true},
        {"the leaf draws more", [](rt::Sprite&, rt::Shape& l) { l.graphics().drawCircle(2, 2, 2); }, true, true, true},
        {"the leaf's drawing is cleared", [](rt::Sprite&, rt::Shape& l) { l.graphics().clear(); }, true, true, true},
        {"the holder zooms", [](rt::Sprite& h, rt::Shape&) { h.setScale(2); }, false, false, true},
        {"the holder gains a child", [](rt::Sprite& h, rt::Shape&) { h.addChild(std::make_shared<rt::Shape>()); }, false,
         true, true},
        {"the holder loses the leaf", [](rt::Sprite& h, rt::Shape& l) { h.removeChild(&l); }, false, true, true},
        {"the holder reorders", [](rt::Sprite& h, rt::Shape& l) {
             // A second child gives the leaf another index to move to. Adding it marks the holder
             // already, so the stamp is read afterwards, and the check inside the lambda then
             // proves that the reordering makes a mark of its own.
             h.addChild(std::make_shared<rt::Shape>());
             const auto stamp = h.changeStamp();
             h.setChildIndex(&l, 1);
             EXPECT_NE(h.changeStamp(), stamp);
         },
         false, true, true},
        {"a name is no picture", [](rt::Sprite&, rt::Shape& l) { l.setName("leaf"); }, false, false, false},
        {"the same value again", [](rt::Sprite&, rt::Shape& l) { l.setX(0), l.setAlpha(1); }, false, false, false},
        {"an empty drawing cleared", [](rt::Sprite&, rt::Shape& l) { l.graphics().lineStyle(); }, false, false, false},
    };
    // Every case gets a new tree, so no stamp or property carries over from the case before.
    for (const Case& c : cases) {
        auto root = std::make_shared<rt::Sprite>();
        auto holder = std::make_shared<rt::Sprite>();
        auto leaf = std::make_shared<rt::Shape>();
        // The leaf draws before the stamps are read. This gives the resize something to measure
        // and the clearing something to remove, without counting as the change under test.
        leaf->graphics().beginFill(0xFF0000);
        leaf->graphics().drawRect(0, 0, 4, 4);
        holder->addChild(leaf);
        root->addChild(holder);
        const auto before = std::array{leaf->changeStamp(), holder->changeStamp(), root->changeStamp()};
        // Stamps are compared only for being different. Nothing here relies on their size or on
        // how far they advance.
        c.apply(*holder, *leaf);
        EXPECT_EQ(leaf->changeStamp() != before[0], c.leaf) << c.change;
        EXPECT_EQ(holder->changeStamp() != before[1], c.holder) << c.change;
        EXPECT_EQ(root->changeStamp() != before[2], c.root) << c.change;
    }
}

TEST(DisplayList, ATextFieldMarksItselfWhenItsTextOrBoxChanges) {
    rt::Sprite holder;
    auto field = std::make_shared<rt::TextField>();
    holder.addChild(field);
    // The first check reads the holder's stamp, to show that a text change rises to the container.
    // The later ones read the field's own stamp.
    auto stamp = holder.changeStamp();
    field->setText("Hello");
    EXPECT_NE(holder.changeStamp(), stamp);
    stamp = field->changeStamp();
    field->setWidth(40);
    EXPECT_NE(field->changeStamp(), stamp);
    stamp = field->changeStamp();
    // Setting the text it already has leaves the picture as it was, so no redraw is asked for.
    field->setText("Hello");
    EXPECT_EQ(field->changeStamp(), stamp);
}

// Rescaling is the shared rule of both trees: the size in the parent's space, reached along the
// object's own axis, rotation included.
TEST(DisplayList, WidthAndHeightRescaleInTheParentsSpace) {
    rt::Sprite holder;
    auto box = std::make_shared<Box>(10, 20);
    holder.addChild(box);
    // The box measures 10 by 20 at scale 1, so a width of 30 gives a scale of 3 and a height of 10
    // gives 0.5.
    box->setWidth(30);
    box->setHeight(10);
    EXPECT_DOUBLE_EQ(box->scaleX(), 3);
    EXPECT_DOUBLE_EQ(box->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(box->width(), 30);
    EXPECT_DOUBLE_EQ(box->height(), 10);
    box->setRotation(90);
    EXPECT_NEAR(box->width(), 10, 1e-9); // the rotated height, seen from the parent
    box->setRotation(0);
    // At scale 0 the width is 0, and no factor could bring that to 20. Measured at scale 1 the box
    // is 10 wide, and 20 / 10 gives the scale of 2.
    box->setScaleX(0);
    box->setWidth(20); // from a flattened object: measured at scale 1 first
    EXPECT_DOUBLE_EQ(box->scaleX(), 2);
    auto empty = std::make_shared<rt::Sprite>();
    empty->setWidth(50); // nothing to rescale
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST(DisplayList, ChildrenSwapAndAreFoundByName) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("twin"), d = named("twin");
    for (const auto& child : {a, b, c, d}) root->addChild(child);
    // Swapping the first and third children turns a, b, c, d into c, b, a, d. The twins share a
    // name, so the check on index 0 tells which of them came first.
    root->swapChildren(a.get(), c.get());
    EXPECT_EQ(names(*root), (std::vector<std::string>{"twin", "b", "a", "twin"}));
    EXPECT_EQ(root->getChildAt(0), c);
    // Now b and d change places, leaving c, d, a, b.
    root->swapChildrenAt(1, 3);
    EXPECT_EQ(root->getChildAt(1), d);
    const auto stamp = root->changeStamp();
    root->swapChildren(b.get(), b.get()); // with itself: nothing moves
    EXPECT_EQ(root->changeStamp(), stamp);
    EXPECT_EQ(root->getChildByName("twin"), c); // the first of two, in display order
    EXPECT_EQ(root->getChildByName("b"), b);
    EXPECT_EQ(root->getChildByName("nobody"), nullptr);
    auto stranger = named("stranger");
    // Both refused swaps, one with an object that is no child and one with an index past the end,
    // must leave the order untouched, as the last line confirms.
    EXPECT_THROW(root->swapChildren(a.get(), stranger.get()), rt::Error);
    EXPECT_THROW(root->swapChildrenAt(0, 4), rt::Error);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"twin", "twin", "a", "b"}));
}

TEST(DisplayList, HasEventListenerFollowsRegistrations) {
    rt::Sprite sprite;
    EXPECT_FALSE(sprite.hasEventListener(rt::Event::ENTER_FRAME));
    const auto handle = sprite.addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) {});
    EXPECT_TRUE(sprite.hasEventListener(rt::Event::ENTER_FRAME));
    // A registration answers for its own event type and no other.
    EXPECT_FALSE(sprite.hasEventListener(rt::Event::ADDED));
    sprite.removeEventListener(handle);
    EXPECT_FALSE(sprite.hasEventListener(rt::Event::ENTER_FRAME));
}

} // namespace
