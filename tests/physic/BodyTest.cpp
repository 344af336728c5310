/*
 * Drives single bodies by hand, without a world, and checks what each write stores and which
 * events it raises. Most tests build a Watched, make a few writes and compare the names taken from
 * its log with an expected list, so the order of events counts as much as their number. The rest
 * cover the constructors, the touch listener a body keeps on its sprite, and the bitmap it makes
 * from the sprite's size.
 */
#include "gpu/TouchEvent.hpp"
#include "physic/body/Body.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "PhysicFixtures.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace physictest;
using physic::Body;

// A body of a 20 by 40 block at y 100 in a parent, its events logged.
struct Watched {
    // Members are destroyed in reverse order: the body goes first, while the sprite it listens to
    // and the log watching it still exist.
    EventLog log;
    std::shared_ptr<gpu::Sprite> parent = std::make_shared<gpu::Sprite>();
    std::shared_ptr<physic::SpritePhysic> sprite = block(20, 40);
    physic::RigidBody body{*sprite, 25};
    Watched() {
        parent->addChild(sprite);
        sprite->setY(100);
        log.watch(body);
    }
};

// A direction event needs a latch to flip. In the first case 0.5 raises DOWN; 1.0, 0 and 0.3 raise
// nothing, since zero does not clear the down latch; -0.2 then raises UP and swaps the latches.
TEST(Body, VelocityWritesRaiseOneDirectionEventPerChangeOfDirection) {
    struct Case {
        const char* name;
        bool resting;
        std::vector<double> writes;
        std::vector<std::string> events;
        bool up, down; // the latches afterwards
    };
    const Case cases[] = {
        {"down, then the same way, then up", false, {0.5, 1.0, 0, 0.3, -0.2}, {DOWN, UP}, true, false},
        {"zero raises nothing", false, {0, 0}, {}, false, false},
        {"the first write upward", false, {-1}, {UP}, true, false},
        {"a resting body stops after each change", true, {0.5, 0.7, -0.1}, {DOWN, STOP, UP, STOP}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Watched w;
        if (c.resting) w.body.setIsDown(false);
        // Setting the body to rest has already raised a stop, which must not count among the
        // events of the writes.
        w.log.take();
        for (double v : c.writes) w.body.setGForce(v);
        EXPECT_EQ(w.log.take(), c.events);
        EXPECT_EQ(w.body.gForce(), c.writes.back());
        EXPECT_EQ(w.body.dispatcherUp(), c.up);
        EXPECT_EQ(w.body.dispatcherDown(), c.down);
    }
}

// Direction events come first, then the stop for a resting body. Here the DOWN listener sets the
// body falling again, so the stop that would have followed is not raised.
TEST(Body, TheRestAfterADirectionEventIsJudgedWhenItsListenersHaveRun) {
    Watched w;
    w.body.setIsDown(false);
    w.body.addEventListener(physic::BodyEvent::ON_MOVE_DOWN, [&w](rt::Event&) { w.body.setIsDown(true); });
    w.log.take();
    w.body.setGForce(0.5);
    EXPECT_EQ(w.log.take(), std::vector<std::string>{DOWN});
}

// The write is not compared with the old value: false twice gives two stops, while true gives
// none.
TEST(Body, EveryWriteOfRestRaisesBodyStop) {
    Watched w;
    EXPECT_TRUE(w.body.isDown());
    w.body.setIsDown(false);
    w.body.setIsDown(false);
    w.body.setIsDown(true);
    EXPECT_EQ(w.log.take(), (std::vector<std::string>{STOP, STOP}));
    EXPECT_TRUE(w.body.isDown());
}

// The push sets the velocity to -10, not 3 - 10 = -7, and sets the resting body falling. The down
// latch stays on although the body now moves up.
TEST(Body, APushReplacesTheVelocityAndLeavesTheLatches) {
    Watched w;
    w.body.setGForce(3);
    w.body.setIsDown(false);
    w.log.take();
    w.body.addVerticalForce(-10);
    EXPECT_EQ(w.log.take(), std::vector<std::string>{ADD_VERTICAL});
    EXPECT_EQ(w.body.gForce(), -10);
    EXPECT_TRUE(w.body.isDown());
    EXPECT_FALSE(w.body.dispatcherUp());
    EXPECT_TRUE(w.body.dispatcherDown());
}

TEST(Body, OnlyTheHorizontalPushEnablesTheHorizontalForce) {
    Watched w;
    w.body.setHorizontalForce(2);
    EXPECT_EQ(w.log.take(), std::vector<std::string>{});
    EXPECT_FALSE(w.body.enableHorizontalForce());
    w.body.addHorizontalForce(3, true);
    EXPECT_EQ(w.log.take(), std::vector<std::string>{ADD_HORIZONTAL});
    EXPECT_TRUE(w.body.enableHorizontalForce());
    EXPECT_EQ(w.body.horizontalForce(), 3);
    EXPECT_TRUE(w.body.horizontalForceIsContinuous());
    // A second push replaces the force instead of adding to it, and its default argument also ends
    // the continuous mode.
    w.body.addHorizontalForce(-1);
    EXPECT_EQ(w.body.horizontalForce(), -1);
    EXPECT_FALSE(w.body.horizontalForceIsContinuous());
    EXPECT_TRUE(w.body.enableHorizontalForce());
}

// The getter returns a tenth of what was written: 25 from the constructor reads as 2.5, and
// writing that 2.5 back reads as 0.25.
TEST(Body, DensityIsKeptInTenths) {
    Watched w;
    EXPECT_DOUBLE_EQ(w.body.density(), 2.5);
    w.body.setDensity(2.5);
    EXPECT_DOUBLE_EQ(w.body.density(), 0.25);
    EXPECT_EQ(physic::StaticBody(*w.sprite).density(), 0);
}

// The sprite's y is its top edge, so the centre is 100 + 40 / 2 = 120, and a centre of 200 puts
// the top at 200 - 20 = 180.
TEST(Body, PositionYIsTheVerticalCentre) {
    Watched w;
    EXPECT_DOUBLE_EQ(w.body.positionY(), 120);
    w.body.setPositionY(200);
    EXPECT_DOUBLE_EQ(w.sprite->y(), 180);
    EXPECT_DOUBLE_EQ(w.body.positionY(), 200);
}

TEST(Body, KindsAndFlagsFromTheConstructors) {
    auto sprite = block(10, 10);
    struct Case {
        const char* name;
        std::unique_ptr<Body> body;
        Body::Type type;
        bool syncRotate, desableReaction;
    };
    Case cases[] = {
        {"plain", std::make_unique<Body>(*sprite, 5), Body::Type::NONE, false, false},
        {"static", std::make_unique<physic::StaticBody>(*sprite), Body::Type::STATIC_BODY, false, false},
        {"rigid", std::make_unique<physic::RigidBody>(*sprite), Body::Type::RIGID_BODY, false, false},
        {"rigid with flags", std::make_unique<physic::RigidBody>(*sprite, 25, true, true), Body::Type::RIGID_BODY,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body->type(), c.type);
        EXPECT_EQ(c.body->syncRotateEnabled(), c.syncRotate);
        EXPECT_EQ(c.body->desableReaction(), c.desableReaction);
        EXPECT_EQ(&c.body->body(), sprite.get());
        EXPECT_EQ(c.body->poSource(), c.body.get());
        // Every body starts falling, still, without support, force or snapshot.
        EXPECT_TRUE(c.body->isDown());
        EXPECT_EQ(c.body->gForce(), 0);
        EXPECT_EQ(c.body->objectToCollision(), nullptr);
        EXPECT_FALSE(c.body->enableHorizontalForce());
        EXPECT_EQ(c.body->bitmap(), nullptr);
        EXPECT_FALSE(c.body->dispatcherUp() || c.body->dispatcherDown());
    }
}

// The phase is not looked at, so one touch taken through five phases gives five taps, hover
// included.
TEST(Body, EveryTouchEventOnTheSpriteIsATapUntilDisposed) {
    Watched w;
    for (gpu::TouchPhase phase : {gpu::TouchPhase::BEGAN, gpu::TouchPhase::MOVED, gpu::TouchPhase::STATIONARY,
                                  gpu::TouchPhase::ENDED, gpu::TouchPhase::HOVER}) {
        gpu::Touch touch;
        touch.phase = phase;
        gpu::TouchEvent event({&touch, 1});
        w.sprite->dispatchEvent(event);
    }
    EXPECT_EQ(w.log.take(), std::vector<std::string>(5, TAP));
    w.body.dispose();
    // Even an event without touches would reach a listener, so the empty log shows that dispose
    // removed it.
    gpu::TouchEvent again({});
    w.sprite->dispatchEvent(again);
    EXPECT_EQ(w.log.take(), std::vector<std::string>{});
    EXPECT_FALSE(w.sprite->hasEventListener(gpu::TouchEvent::TOUCH));
}

TEST(Body, ADestroyedBodyNoLongerListensToItsSprite) {
    auto sprite = block(10, 10);
    {
        physic::StaticBody body(*sprite);
        EXPECT_TRUE(sprite->hasEventListener(gpu::TouchEvent::TOUCH));
    }
    EXPECT_FALSE(sprite->hasEventListener(gpu::TouchEvent::TOUCH));
}

TEST(Body, UpdateBitmapHoldsATransparentBitmapOfTheRegisterSize) {
    Watched w;
    w.sprite->setScaleX(1.5); // 30 wide
    w.sprite->setScaleY(0.33); // 13.2 high
    w.body.updateBitmap();
    SDL_Surface* first = w.body.bitmap();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 30);
    EXPECT_EQ(first->h, 13);
    // A pixel value of zero means transparent only in a format with alpha, so the format is
    // checked before the pixels.
    EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(first->format->format));
    for (int y = 0; y < first->h; ++y) {
        // Rows are stepped by the pitch, which may be larger than the width, and divided by 4
        // because it counts bytes.
        const auto* row = static_cast<const Uint32*>(first->pixels) + y * first->pitch / 4;
        for (int x = 0; x < first->w; ++x) ASSERT_EQ(row[x], 0u) << x << "," << y;
    }
    w.sprite->setScale(2);
    w.body.updateBitmap();
    // The bitmap is asked for again because the update may have replaced the surface behind
    // `first`.
    EXPECT_EQ(w.body.bitmap()->w, 40);
    EXPECT_EQ(w.body.bitmap()->h, 80);
}

} // namespace
