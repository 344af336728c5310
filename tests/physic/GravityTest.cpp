/*
 * Steps small worlds of rigid and static bodies and checks velocities, positions, supports and the
 * exact order of events. A Scene owns the sprites, the bodies and the world; each test places
 * bodies, renders a number of steps and takes the log. In a step gravity adds to a body's
 * velocity, the body moves by the new velocity, and an overlap with a static body turns a fall
 * into a weaker rebound. A strike that is slow enough brings the body to rest, and the step after
 * it records the support. Several tests act from inside a listener, which runs in the middle of a
 * step.
 */
#include "physic/Gravity.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "physic/collision/CollisionType.hpp"
#include "PhysicFixtures.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace physictest;
using Events = std::vector<std::string>;

// What one step adds to the velocity under the Scene's default gravity of 7: a fifteenth of it,
// about 0.4667.
constexpr double increment = 7.0 / 15;

// Bodies of blocks in one parent, in a world; the events of every rigid body and of the
// world are logged.
class Scene {
public:
    explicit Scene(double gravity = 7) : world(1, gravity) { log.watch(world); }

    // Static bodies are met in the order they are added, so the order of these calls shows in the
    // expected events.
    physic::StaticBody& addStatic(double x, double y, double width, double height) {
        auto& body = own(std::make_unique<physic::StaticBody>(place(x, y, width, height)));
        world.insertBody(body);
        return body;
    }
    physic::RigidBody& addRigid(double x, double y, double width, double height, bool syncRotate = false) {
        auto& body = own(std::make_unique<physic::RigidBody>(place(x, y, width, height), 25, syncRotate, true));
        // Watched before it enters the world, so that no event of a step is missed.
        log.watch(body);
        world.insertBody(body);
        return body;
    }
    void render(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.render();
    }
    // Steps until the body rests; fails the test when it does not within `limit` steps.
    void settle(const physic::Body& body, int limit = 200) {
        for (int i = 0; i < limit && body.isDown(); ++i) world.render();
        ASSERT_FALSE(body.isDown()) << "still falling after " << limit << " steps";
    }

    // Destruction runs from the bottom up: the bodies go first, while the world, their sprites
    // under `root` and the log still exist.
    EventLog log;
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    physic::Gravity world;

private:
    physic::SpritePhysic& place(double x, double y, double width, double height) {
        auto sprite = block(width, height);
        sprite->setX(x);
        sprite->setY(y);
        // `root` keeps the sprite alive once the local pointer is gone, which the returned
        // reference depends on.
        root->addChild(sprite);
        return *sprite;
    }
    template <class B>
    B& own(std::unique_ptr<B> body) {
        // The body stays at its address on the heap when the vector grows, so references handed
        // out earlier remain valid.
        B& kept = *body;
        bodies_.push_back(std::move(body));
        return kept;
    }

    std::vector<std::unique_ptr<physic::Body>> bodies_;
};

// The game's layout: the runner 20 by 30 standing with its bottom on the ground's top at 330.
struct Runway : Scene {
    physic::RigidBody& runner = addRigid(45, 300, 20, 30);
    physic::StaticBody& ground = addStatic(0, 330, 307, 100);
};

// A box on the ground, and the runner standing on it.
struct BoxOnTheRunway : Runway {
    physic::StaticBody& box = addStatic(40, 280, 30, 50);
    BoxOnTheRunway() {
        runner.body().setY(250);
        settle(runner);
        // The landing step does not record the support yet; this further step makes the box the
        // runner's support.
        render();
    }
};

// The increment is the gravity divided by 15 and the wear is the resistance divided by 100, so 3
// gives 0.03. A later gravity write recomputes the increment and leaves the wear alone.
TEST(Gravity, SettingsFromTheConstructorAndTheGravityWrite) {
    struct Case {
        double resistance, gravity, increment, wear;
    };
    for (const Case& c : {Case{1, 7, 7.0 / 15, 0.01}, Case{1, 9.8, 9.8 / 15, 0.01}, Case{3, 0, 0, 0.03}}) {
        physic::Gravity world(c.resistance, c.gravity);
        EXPECT_EQ(world.gravity(), c.gravity);
        EXPECT_DOUBLE_EQ(world.gravityForce(), c.increment);
        EXPECT_DOUBLE_EQ(world.resistance(), c.wear);
        EXPECT_EQ(world.minDefictPixelGravityForce(), 0);
        EXPECT_EQ(world.collisonType(), "collisionType_boundsCollision");
    }
    physic::Gravity defaults;
    EXPECT_DOUBLE_EQ(defaults.gravityForce(), 9.8 / 15);
    EXPECT_DOUBLE_EQ(defaults.resistance(), 0.01);
    defaults.setGravity(15);
    EXPECT_EQ(defaults.gravityForce(), 1);
    EXPECT_DOUBLE_EQ(defaults.resistance(), 0.01);
}

TEST(Gravity, CollisionMethodNames) {
    EXPECT_EQ(physic::CollisionType::BITMAP_COLLISION, "collisionType_bitimapCollision");
    EXPECT_EQ(physic::CollisionType::POINT_COLLISION, "collisionType_pointCollision");
    EXPECT_EQ(physic::CollisionType::CALCULATION_COLLISION, "collisionType_calculationCollision");
}

TEST(Gravity, EveryWorldWritesTheUsageNotice) {
    testsupport::TraceCapture trace;
    physic::Gravity first;
    physic::Gravity second(1, 7);
    const std::string notice = "Todos os elementos com base PhysicObject devem ter alinhamento padrão no Topo "
                               "Esquerdo. O Pivot deve ser alterado usando 'pivot.x' e etc.";
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{notice, notice}));
    EXPECT_EQ(first.poSource(), nullptr);
}

// The switch is set before each world is built, because the constructor writes the notice. A plain
// trace line ignores the switch.
TEST(Gravity, TheUsageNoticeIsADebugLineQuietUnlessAsked) {
    testsupport::TraceCapture trace;
    rt::setDebugLog(false);
    physic::Gravity quiet;
    rt::trace("a message");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"a message"}));
    rt::setDebugLog(true);
    physic::Gravity asked;
    EXPECT_EQ(trace.count("Todos os elementos"), 1);
}

TEST(Gravity, BodiesGoToTheListOfTheirKind) {
    Scene scene;
    auto sprite = block(5, 5);
    physic::Body plain(*sprite);
    physic::StaticBody& ground = scene.addStatic(0, 100, 50, 10);
    physic::RigidBody& runner = scene.addRigid(0, 0, 5, 5);
    // A body of kind NONE goes into neither list, and removing it, or a body that was never
    // inserted, changes nothing.
    scene.world.insertBody(plain);
    EXPECT_EQ(scene.world.staticBodyList(), std::vector<physic::Body*>{&ground});
    EXPECT_EQ(scene.world.rigidBodyList(), std::vector<physic::Body*>{&runner});
    scene.world.removeBody(plain);
    physic::StaticBody stranger(*sprite);
    scene.world.removeBody(stranger);
    EXPECT_EQ(scene.world.staticBodyList().size(), 1u);
    scene.world.removeBody(ground);
    EXPECT_TRUE(scene.world.staticBodyList().empty());
    scene.world.dispose();
    EXPECT_TRUE(scene.world.rigidBodyList().empty());
    // Drops what was logged so far, so the empty log below speaks for the step after dispose
    // alone.
    scene.log.take();
    scene.render();
    EXPECT_EQ(runner.gForce(), 0);
    EXPECT_EQ(scene.log.take(), Events{});
}

TEST(Gravity, WorkedExampleOfALanding) {
    struct Step {
        double velocity, moved;
        bool falling;
        Events events;
    };
    const Step steps[] = {
        {0.4667, 0.4667, true, {DOWN}},
        {-0.2684, 0.9333, true, {UP, COLLISION, INTERSECTS}},
        {-0.0570, 0.1983, false, {DOWN, STOP, UP, STOP, SOME_BODY_STOP, COLLISION, INTERSECTS}},
        {0, 0, false, {STOP, STOP, INTERSECTS}},
        {0, 0, false, {STOP, STOP, INTERSECTS}},
    };
    Runway scene;
    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++number);
        const double y = scene.runner.body().y();
        scene.render();
        EXPECT_NEAR(scene.runner.gForce(), step.velocity, 5e-5);
        EXPECT_NEAR(scene.runner.body().y() - y, step.moved, 5e-5);
        EXPECT_EQ(scene.runner.isDown(), step.falling);
        EXPECT_EQ(scene.log.take(), step.events);
        // The support is taken at the first resting step.
        EXPECT_EQ(scene.runner.objectToCollision(), number >= 4 ? &scene.ground : nullptr);
    }
}

// The landing ended on a rebound, so the up latch is still on and the push raises no UP. After 21
// steps the velocity is -10 + 21 * 7 / 15 = -0.2, and the next increment makes it positive, which
// raises DOWN. The rise is 210 - 231 * 7 / 15 = 102.2.
TEST(Gravity, APushFromRestRisesWithoutMoveUpAndTurnsAtTheTwentySecondStep) {
    Runway scene;
    scene.settle(scene.runner);
    scene.render();
    scene.log.take();
    const double restY = scene.runner.body().y();
    scene.runner.addVerticalForce(-10);
    EXPECT_EQ(scene.log.take(), Events{ADD_VERTICAL});
    for (int k = 1; k <= 21; ++k) {
        scene.render();
        EXPECT_NEAR(scene.runner.gForce(), -10 + k * increment, 1e-9) << k;
    }
    const Events rising = scene.log.take();
    EXPECT_EQ(std::count(rising.begin(), rising.end(), UP) + std::count(rising.begin(), rising.end(), DOWN), 0);
    EXPECT_NEAR(scene.runner.gForce(), -0.2, 1e-9);
    EXPECT_NEAR(restY - scene.runner.body().y(), 102.2, 1e-9);
    scene.render();
    EXPECT_NEAR(scene.runner.gForce(), 0.2667, 5e-5);
    EXPECT_EQ(scene.log.take(), Events{DOWN});
}

TEST(Gravity, NothingLimitsTheSpeedOfAFall) {
    Scene scene;
    physic::RigidBody& body = scene.addRigid(0, 0, 10, 10);
    scene.render(150);
    EXPECT_NEAR(body.gForce(), 70, 1e-9);
    // Each step moves by the velocity it has just increased, so the distance is the increment
    // times 1 + 2 + ... + 150 = 11325, which is 5285.
    EXPECT_NEAR(body.body().y(), increment * 150 * 151 / 2, 1e-6);
    EXPECT_EQ(scene.log.take(), Events{DOWN});
}

// The speed compared is the one after the step's increment. Starting from 0 it is exactly 1 and
// the body rebounds still falling; starting from -1e-9 it is just under 1 and the body comes to
// rest.
TEST(Gravity, AStrikeSlowerThanOneIncrementEndsTheFall) {
    struct Case {
        const char* name;
        double velocityBefore;
        bool falling;
        Events events;
    };
    const Case cases[] = {
        {"exactly one increment keeps falling", 0, true, {DOWN, UP, COLLISION, INTERSECTS}},
        {"just below one increment comes to rest", -1e-9, false,
         {DOWN, STOP, UP, STOP, SOME_BODY_STOP, COLLISION, INTERSECTS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(15); // an increment of exactly 1
        physic::RigidBody& body = scene.addRigid(0, 2, 10, 10); // sunk 2 into the static body
        scene.addStatic(0, 10, 10, 10);
        body.setGForce(c.velocityBefore);
        // The tiny upward velocity has raised an UP of its own, which is dropped here; the plain
        // zero raised nothing.
        scene.log.take();
        scene.render();
        EXPECT_EQ(body.isDown(), c.falling);
        EXPECT_NEAR(body.gForce(), -(c.velocityBefore + 1) / 3.478, 1e-12);
        EXPECT_EQ(scene.log.take(), c.events);
    }
}

// Shared edges, shared corners and empty rectangles do not count. The overlap is taken from where
// the body stood before moving, so the first case stays at zero although the step carries the body
// into the other. The side does not matter: a body falling from under a static one is struck too.
TEST(Gravity, OnlyBoundsThatOverlapWithAreaCount) {
    struct Case {
        const char* name;
        rt::Rectangle rigid, fixed;
        int intersections, strikes;
    };
    const Case cases[] = {
        {"bottom on top", {0, 0, 10, 10}, {0, 10, 10, 10}, 0, 0},
        {"side by side", {0, 0, 10, 10}, {10, 0, 10, 10}, 0, 0},
        {"corner to corner", {0, 0, 10, 10}, {10, 10, 10, 10}, 0, 0},
        {"an empty body inside", {5, 15, 0, 0}, {0, 10, 10, 10}, 0, 0},
        {"sunk by half a point", {0, 0, 10, 10}, {0, 9.5, 10, 10}, 1, 1},
        {"overlapping from below", {0, 5, 10, 10}, {0, 0, 10, 10}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        physic::RigidBody& body = scene.addRigid(c.rigid.x, c.rigid.y, c.rigid.width, c.rigid.height);
        scene.addStatic(c.fixed.x, c.fixed.y, c.fixed.width, c.fixed.height);
        scene.render();
        const Events events = scene.log.take();
        EXPECT_EQ(std::count(events.begin(), events.end(), INTERSECTS), c.intersections);
        EXPECT_EQ(std::count(events.begin(), events.end(), COLLISION), c.strikes);
        // A strike leaves the velocity negative; without one the body has simply gained an
        // increment downward.
        EXPECT_EQ(body.gForce() < 0, c.strikes > 0);
    }
}

TEST(Gravity, ARestingRunnerStopsTwicePerOverlappingBodyAndOncePerOther) {
    Runway scene;
    scene.settle(scene.runner);
    // Two obstacles on the ground, still to the right of the runner.
    physic::StaticBody& near = scene.addStatic(150, 290, 30, 40);
    scene.addStatic(250, 290, 30, 40);
    scene.log.take();
    std::vector<physic::Body*> met;
    scene.runner.on<physic::BodyEvent>(physic::BodyEvent::ON_INTERSECTS, [&met](physic::BodyEvent& e) {
        met.push_back(e.otherElement());
        ASSERT_TRUE(e.boundsOtherElement());
        EXPECT_EQ(e.boundsOtherElement()->top(), 330);
    });
    for (int step = 0; step < 3; ++step) {
        scene.render();
        // The first three events belong to the ground, inserted first; the last two are one stop
        // for each obstacle that the runner does not touch.
        EXPECT_EQ(scene.log.take(), (Events{STOP, STOP, INTERSECTS, STOP, STOP}));
    }
    EXPECT_EQ(met, std::vector<physic::Body*>(3, &scene.ground));
    EXPECT_NE(scene.runner.objectToCollision(), &near);
}

// Listeners run in the middle of a step and may move anything: what the step reads after
// them is where things are now, not where they were when the step began.
TEST(Gravity, ABodyStopListenerThatLiftsTheRunnerMidStepLeavesItFalling) {
    Runway scene;
    scene.settle(scene.runner);
    scene.addStatic(250, 290, 30, 40);
    scene.render();
    ASSERT_EQ(scene.runner.objectToCollision(), &scene.ground);
    scene.log.take();
    bool lifted = false;
    // Added after the log's own listener, so the stop is logged before the lift. The flag keeps
    // later stops from lifting the runner again.
    scene.runner.addEventListener(physic::BodyEvent::ON_BODY_STOP, [&](rt::Event&) {
        if (lifted) return;
        lifted = true;
        scene.runner.body().setY(scene.runner.body().y() - 200);
    });
    scene.render();
    // The ground's first stop lifts it; its support then no longer holds it, and the
    // obstacle after the ground meets a falling body that it does not touch.
    EXPECT_EQ(scene.log.take(), (Events{STOP, INTERSECTS}));
    EXPECT_TRUE(scene.runner.isDown());
    EXPECT_EQ(scene.runner.objectToCollision(), nullptr);
}

// Each entry in the list gets its own pull and move: velocities of 1 and 2 increments add up to a
// path of 3. A removal takes out one entry, so the next step adds a single increment.
TEST(Gravity, ABodyInsertedTwiceIsSteppedTwice) {
    Scene scene;
    physic::RigidBody& body = scene.addRigid(0, 0, 10, 10);
    scene.world.insertBody(body);
    scene.render();
    EXPECT_NEAR(body.gForce(), 2 * increment, 1e-12);
    EXPECT_NEAR(body.body().y(), 3 * increment, 1e-12);
    scene.world.removeBody(body);
    EXPECT_EQ(scene.world.rigidBodyList().size(), 1u);
    scene.render();
    EXPECT_NEAR(body.gForce(), 3 * increment, 1e-12);
}

TEST(Gravity, ASupportThatScrollsAwayLetsTheBodyFall) {
    BoxOnTheRunway scene;
    physic::StaticBody& box = scene.box;
    ASSERT_EQ(scene.runner.objectToCollision(), &box);
    const double y = scene.runner.body().y();
    box.body().setX(-100);
    scene.log.take();
    // The step that finds the support gone only sets the body falling, with no move and no event;
    // the pull begins with the next step.
    scene.render();
    EXPECT_TRUE(scene.runner.isDown());
    EXPECT_EQ(scene.runner.objectToCollision(), nullptr);
    EXPECT_EQ(scene.runner.body().y(), y);
    EXPECT_EQ(scene.log.take(), Events{});
    scene.render();
    EXPECT_NEAR(scene.runner.body().y() - y, increment, 1e-12);
    scene.settle(scene.runner);
    scene.render();
    EXPECT_EQ(scene.runner.objectToCollision(), &scene.ground);
}

// A support taken out of the world (the spawner releases obstacles) holds nothing up: what
// rested on it falls, and the world keeps no pointer to it.
TEST(Gravity, ASupportRemovedFromTheWorldLetsTheBodyFall) {
    BoxOnTheRunway scene;
    physic::StaticBody& box = scene.box;
    ASSERT_EQ(scene.runner.objectToCollision(), &box);
    scene.world.insertBody(box); // held twice: the first removal leaves it a support
    scene.world.removeBody(box);
    EXPECT_EQ(scene.runner.objectToCollision(), &box);
    scene.world.removeBody(box);
    EXPECT_EQ(scene.runner.objectToCollision(), nullptr);
    // The removal itself sets the body falling; no step has run since.
    EXPECT_TRUE(scene.runner.isDown());
}

TEST(Gravity, ALandingWithTheOldSupportRecordedSettlesAnew) {
    Runway scene;
    scene.settle(scene.runner);
    scene.render();
    scene.runner.addVerticalForce(-10);
    // After 15 steps the runner is 150 - 120 * 7 / 15 = 94 higher, with its bottom near 238, clear
    // of the box whose top is at 280.
    scene.render(15);
    // While the runner is high up, a box comes under it.
    physic::StaticBody& box = scene.addStatic(35, 280, 40, 50);
    scene.settle(scene.runner);
    // Neither the push nor the landing clears the recorded support, so it still names the ground
    // although the runner came down on the box.
    EXPECT_EQ(scene.runner.objectToCollision(), &scene.ground);
    scene.log.take();
    scene.render(); // the old support is gone: falling again, without a strike
    EXPECT_TRUE(scene.runner.isDown());
    EXPECT_EQ(scene.runner.objectToCollision(), nullptr);
    scene.settle(scene.runner);
    scene.render();
    EXPECT_EQ(scene.runner.objectToCollision(), &box);
    const Events events = scene.log.take();
    // The first of the two strikes is still too fast to end the fall; the second brings the rest
    // and its single notice.
    EXPECT_EQ(std::count(events.begin(), events.end(), COLLISION), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), SOME_BODY_STOP), 1);
}

// The resistance is still 1 here, yet the horizontal force is not worn down: ten steps of 0.5 move
// the body from 50 to 55, and the force can be compared exactly.
TEST(Gravity, WithoutGravityNothingPullsOrWears) {
    Scene scene(0);
    physic::RigidBody& still = scene.addRigid(0, 0, 10, 10);
    physic::RigidBody& pushed = scene.addRigid(50, 0, 10, 10);
    pushed.addVerticalForce(-10);
    pushed.addHorizontalForce(0.5);
    scene.render(10);
    EXPECT_EQ(still.gForce(), 0);
    EXPECT_EQ(still.body().y(), 0);
    EXPECT_EQ(pushed.gForce(), -10);
    EXPECT_NEAR(pushed.body().y(), -100, 1e-9);
    EXPECT_EQ(pushed.horizontalForce(), 0.5);
    EXPECT_NEAR(pushed.body().x(), 55, 1e-9);
}

// A force larger than the wear of 0.01 moves the body and then shrinks by it; one that is not
// larger is set to zero without a move. From 0.055 that gives 0.055 + 0.045 + 0.035 + 0.025 +
// 0.015 = 0.175 in five steps, and the sixth drops the remaining 0.005.
TEST(Gravity, HorizontalForcesWearOffTowardZeroEitherWay) {
    struct Case {
        const char* name;
        bool enabled;
        double force;
        bool continuous;
        double moved, left; // after six steps
    };
    const Case cases[] = {
        {"rightward wears off", true, 0.055, false, 0.175, 0},
        {"leftward wears off", true, -0.055, false, -0.175, 0},
        {"continuous keeps on", true, -0.055, true, -0.33, -0.055},
        {"no larger than the resistance is spent", true, 0.01, false, 0, 0},
        {"not enabled is dropped", false, 0.5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        physic::RigidBody& body = scene.addRigid(100, 0, 10, 10);
        if (c.enabled) {
            body.addHorizontalForce(c.force, c.continuous);
        } else {
            body.setHorizontalForce(c.force);
        }
        scene.render(6);
        EXPECT_NEAR(body.body().x() - 100, c.moved, 1e-9);
        EXPECT_NEAR(body.horizontalForce(), c.left, 1e-9);
    }
}

// The body turns by its force at each step, 2 * 0.5 = 1, and also moves by it. With the pivot at
// the centre, the turn leaves that point alone and only the move shows: 100 + 10 + 1 = 111 across
// and 100 + 5 = 105 down.
TEST(Gravity, ABodyThatTurnsWithItsForceTurnsAboutItsRegistrationPoint) {
    Scene scene(0);
    physic::RigidBody& body = scene.addRigid(100, 100, 20, 10, true);
    body.body().updatePivot("center");
    body.addHorizontalForce(0.5, true);
    scene.render(2);
    EXPECT_NEAR(body.body().rotation(), 1.0, 1e-12);
    EXPECT_NEAR(body.body().pivot().x(), 111, 1e-9);
    EXPECT_NEAR(body.body().pivot().y(), 105, 1e-9);
}

TEST(Gravity, ABodyInsertedDuringAStepIsVisitedInThatStep) {
    Scene scene;
    physic::RigidBody& first = scene.addRigid(0, 0, 10, 10);
    physic::StaticBody& under = scene.addStatic(0, 5, 10, 10);
    physic::RigidBody* late = nullptr;
    physic::StaticBody* lateStatic = nullptr;
    first.addEventListener(physic::BodyEvent::ON_INTERSECTS, [&](rt::Event&) {
        // The new static body overlaps `first` and is met in this same step, so without this guard
        // its own event would insert another pair, and so on.
        if (late) return;
        late = &scene.addRigid(100, 0, 10, 10);
        lateStatic = &scene.addStatic(0, 0, 10, 10);
    });
    std::vector<physic::Body*> met;
    first.on<physic::BodyEvent>(physic::BodyEvent::ON_INTERSECTS,
                                [&met](physic::BodyEvent& e) { met.push_back(e.otherElement()); });
    scene.render();
    ASSERT_NE(late, nullptr);
    EXPECT_NEAR(late->gForce(), increment, 1e-12);
    // The late static body is met although it joined while the list was being walked.
    EXPECT_EQ(met, (std::vector<physic::Body*>{&under, lateStatic}));
}

// The walk goes by position: removing `a` moves `b` into the place just visited, and the next
// place holds `c`. The following step starts over and meets `b`.
TEST(Gravity, ARemovalDuringAStepPassesOverTheBodyThatTakesItsPlace) {
    Scene scene;
    physic::RigidBody& body = scene.addRigid(0, 0, 10, 10);
    physic::StaticBody& a = scene.addStatic(0, 5, 10, 10);
    physic::StaticBody& b = scene.addStatic(0, 6, 10, 10);
    physic::StaticBody& c = scene.addStatic(0, 7, 10, 10);
    std::vector<physic::Body*> met;
    body.on<physic::BodyEvent>(physic::BodyEvent::ON_INTERSECTS, [&](physic::BodyEvent& e) {
        met.push_back(e.otherElement());
        if (e.otherElement() == &a) scene.world.removeBody(a);
    });
    scene.render();
    EXPECT_EQ(met, (std::vector<physic::Body*>{&a, &c}));
    met.clear();
    scene.render();
    EXPECT_EQ(met, (std::vector<physic::Body*>{&b, &c}));
}

} // namespace
