/*
 * Checks that a SpritePhysic registers its pivot point when it is made, and again on updatePivot
 * without moving.
 */
#include "physic/display/SpritePhysic.hpp"
#include "PhysicFixtures.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SpritePhysic, MadeWithoutAnArgumentItsPointIsTheTopLeftCorner) {
    physic::SpritePhysic sprite;
    EXPECT_EQ(sprite.pivot().point(), (rt::Point{0, 0}));
    EXPECT_EQ(&sprite.pivot().source(), &sprite);
    EXPECT_EQ(sprite.numChildren(), 0);
}

TEST(SpritePhysic, HonoursTheRegistrationTextItIsMadeWith) {
    // The sprite is empty then, so only a manual point lies away from the origin.
    EXPECT_EQ(physic::SpritePhysic("center").pivot().point(), (rt::Point{0, 0}));
    // A manual point needs no size, unlike "center", which is half of nothing on an empty sprite.
    EXPECT_EQ(physic::SpritePhysic("manualPoint,4,-6").pivot().point(), (rt::Point{4, -6}));
}

TEST(SpritePhysic, UpdatePivotRegistersAgainWithoutMovingTheSprite) {
    auto parent = std::make_shared<gpu::Sprite>();
    auto sprite = physictest::block(60, 30);
    parent->addChild(sprite);
    sprite->setX(7);
    sprite->updatePivot("bottonCenter");
    EXPECT_EQ(sprite->pivot().point(), (rt::Point{30, 30}));
    EXPECT_EQ(sprite->x(), 7);
    // The parent position is 7 + 30 = 37, half the 60 point width from the sprite's x.
    EXPECT_EQ(sprite->pivot().x(), 37);
}

} // namespace
