#include "runtime/Error.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A leaf that covers a rectangle, standing in for the shapes drawn on the native list.
class Box : public rt::DisplayObject {
public:
    Box(double w, double h) : w_(w), h_(h) {}

protected:
    rt::Rectangle ownBounds() const override { return {0, 0, w_, h_}; }

private:
    double w_, h_;
};

std::vector<std::string> names(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name);
    return out;
}

std::shared_ptr<rt::Sprite> named(const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->name = name;
    return s;
}

TEST(DisplayList, ContainerOperations) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("c");
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a", "b"}));
    root->addChild(c); // already a child: moves to the top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));
    root->setChildIndex(c.get(), 0);
    EXPECT_EQ(root->getChildIndex(c.get()), 0);
    EXPECT_EQ(root->removeChildAt(1), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(root->removeChild(a.get()), nullptr);
    b->addChild(a);
    EXPECT_TRUE(root->contains(a.get()));
    EXPECT_TRUE(root->contains(root.get()));
    root->addChild(a); // taken from its old container
    EXPECT_EQ(b->numChildren(), 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_THROW(root->getChildAt(3), rt::Error);
    EXPECT_THROW(root->addChildAt(named("x"), 5), rt::Error);
    EXPECT_THROW(a->addChild(root), rt::Error);
}

TEST(DisplayList, StageEventsReachTheWholeSubtree) {
    testsupport::Headless app;
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    std::vector<std::string> events;
    for (auto* o : {outer.get(), inner.get()}) {
        o->addEventListener(rt::Event::ADDED_TO_STAGE, [&events, o](rt::Event&) { events.push_back(o->name + " on"); });
        o->addEventListener(rt::Event::REMOVED_FROM_STAGE, [&events, o](rt::Event&) { events.push_back(o->name + " off"); });
    }
    EXPECT_EQ(inner->stage(), nullptr);
    app.stage().addChild(outer);
    EXPECT_EQ(inner->stage(), &app.stage());
    app.stage().removeChild(outer.get());
    EXPECT_EQ(events, (std::vector<std::string>{"outer on", "inner on", "outer off", "inner off"}));
}

TEST(DisplayList, TransformsUseDegreesAndBoundsIncludeChildren) {
    auto root = named("root");
    auto holder = named("holder");
    auto box = std::make_shared<Box>(100, 40);
    holder->addChild(box);
    root->addChild(holder);
    holder->x = 10;
    holder->y = 20;
    holder->rotation = 90;
    const rt::Point p = box->localToGlobal({100, 0});
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 120, 1e-9);
    const rt::Rectangle b = holder->getBounds(root.get());
    EXPECT_NEAR(b.x, -30, 1e-9);
    EXPECT_NEAR(b.y, 20, 1e-9);
    EXPECT_NEAR(b.width, 40, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
    const rt::Point back = box->globalToLocal(p);
    EXPECT_NEAR(back.x, 100, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    EXPECT_TRUE(named("empty")->getBounds(nullptr).isEmpty());
}

TEST(DisplayList, PointerEventsGoToTheTopmostObjectAndBubble) {
    testsupport::Headless app;
    auto panel = named("panel");
    auto low = std::make_shared<Box>(100, 100);
    auto high = std::make_shared<Box>(50, 50);
    low->name = "low";
    high->name = "high";
    panel->addChild(low);
    panel->addChild(high);
    app.stage().addChild(panel);
    std::vector<std::string> seen;
    for (auto* o : std::vector<rt::DisplayObject*>{panel.get(), low.get(), high.get()}) {
        o->on<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, [&seen, o](rt::MouseEvent& e) {
            seen.push_back(o->name + "<" + static_cast<rt::DisplayObject*>(e.target())->name);
        });
    }
    app.press(20, 20);
    app.release(20, 20);
    app.press(80, 80);
    app.release(80, 80);
    high->visible = false;
    app.press(20, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"high<high", "panel<high", "low<low", "panel<low", "low<low",
                                              "panel<low"}));
}

} // namespace
