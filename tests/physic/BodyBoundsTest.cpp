/*
 * Reads a sprite's bounds twice through one BodyBounds instance and expects the second answer to
 * match what getBounds works out at that moment. The parameterised test applies one change between
 * the reads to a sprite standing in a container, and the change has to alter the rectangle. The
 * plain test is the reverse, with changes that must leave the rectangle as it was.
 */
#include "physic/body/BodyBounds.hpp"

#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "PhysicFixtures.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using physictest::block;

// A body's sprite (an image of 20 by 30 inside it) standing in a container.
struct Placed {
    std::shared_ptr<gpu::Sprite> parent = std::make_shared<gpu::Sprite>();
    std::shared_ptr<physic::SpritePhysic> sprite = block(20, 30);
    Placed() {
        parent->addChild(sprite);
        sprite->setX(10);
        sprite->setY(40);
    }
    gpu::DisplayObject& image() const { return *sprite->getChildAt(0); }
};

// `what` is printed when a case fails and, with its spaces replaced, also ends the test's name, so
// it has to be unique and made of letters, digits and spaces.
struct Change {
    const char* what;
    std::function<void(Placed&)> apply;
};

// GoogleTest finds this by argument-dependent lookup; otherwise it would print a failing case as
// raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

class BodyBoundsChange : public testing::TestWithParam<Change> {};

// Each change that reshapes or moves the bounds is seen by the next read, which gives what a
// fresh computation gives.
TEST_P(BodyBoundsChange, TheNextReadGivesTheFreshBounds) {
    Placed p;
    physic::BodyBounds kept;
    // This first read gives `kept` an answer for the change to put out of date.
    const rt::Rectangle before = kept.of(*p.sprite);
    EXPECT_EQ(before, p.sprite->getBounds(p.parent.get()));
    GetParam().apply(p);
    const rt::Rectangle fresh = p.sprite->getBounds(p.sprite->parent());
    // A change without effect on the bounds would let an outdated answer pass the comparisons
    // below.
    ASSERT_NE(fresh, before) << "the change must move or reshape the bounds";
    EXPECT_EQ(kept.of(*p.sprite), fresh);
    EXPECT_EQ(kept.of(*p.sprite), fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BodyBoundsChange,
    testing::Values(Change{"moved", [](Placed& p) { p.sprite->setX(11); }},
                    Change{"moved down", [](Placed& p) { p.sprite->setY(41); }},
                    Change{"scaled", [](Placed& p) { p.sprite->setScaleY(1.5); }},
                    Change{"turned", [](Placed& p) { p.sprite->setRotation(0.3); }},
                    Change{"its pivot moved", [](Placed& p) { p.sprite->setPivotX(5); }},
                    Change{"its image moved", [](Placed& p) { p.image().setX(-3); }},
                    Change{"its image rescaled", [](Placed& p) { p.image().setScaleX(25); }},
                    Change{"a child added", [](Placed& p) {
                               auto more = block(5, 5);
                               more->setY(100);
                               p.sprite->addChild(more);
                           }},
                    Change{"a deeper child moved", [](Placed& p) {
                               auto inner = block(5, 5);
                               p.sprite->addChild(inner);
                               // What moves is the image inside `inner`, two levels below the
                               // sprite, after both are attached.
                               inner->getChildAt(0)->setY(200);
                           }},
                    Change{"its image removed", [](Placed& p) { p.sprite->removeChildAt(0); }}),
    [](const testing::TestParamInfo<Change>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST(BodyBounds, WhatOnlyShowsDifferentlyKeepsTheBounds) {
    Placed p;
    physic::BodyBounds kept;
    const rt::Rectangle before = kept.of(*p.sprite);
    // Neither opacity nor visibility counts: a hidden image still takes up its place in the
    // bounds.
    p.sprite->setAlpha(0.5);
    p.image().setVisible(false);
    // Bounds in the parent do not depend on where the parent is, or which one it is.
    p.parent->setX(300);
    std::make_shared<gpu::Sprite>()->addChild(p.sprite);
    EXPECT_EQ(kept.of(*p.sprite), before);
    EXPECT_EQ(kept.of(*p.sprite), p.sprite->getBounds(p.sprite->parent()));
}

} // namespace
