// A world step must not allocate, whatever it goes through: falls, strikes, rests, supports
// that scroll away, overlaps, horizontal forces and turning.
#include "physic/Gravity.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "PhysicFixtures.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

namespace {

using physic::BodyEvent;

TEST(StepAllocation, StepsOfAPlayedRoundAllocateNothing) {
    auto root = std::make_shared<gpu::Sprite>();
    physic::Gravity world(1, 7);
    auto place = [&root](double x, double y, double w, double h) -> physic::SpritePhysic& {
        auto sprite = physictest::block(w, h);
        sprite->setX(x);
        sprite->setY(y);
        root->addChild(sprite);
        return *sprite;
    };
    physic::RigidBody runner(place(45, 300, 20, 30), 25, false, true);
    physic::RigidBody spinner(place(150, 0, 10, 10), 0, true);
    spinner.body().updatePivot("center");
    physic::StaticBody ground(place(0, 330, 307, 100));
    std::vector<std::unique_ptr<physic::StaticBody>> obstacles;
    for (int i = 0; i < 4; ++i) obstacles.push_back(std::make_unique<physic::StaticBody>(place(100 + 80 * i, 300, 30, 30)));
    world.insertBody(runner);
    world.insertBody(spinner);
    world.insertBody(ground);
    for (auto& obstacle : obstacles) world.insertBody(*obstacle);

    // The game's listeners, counting what they hear.
    int stops = 0, turns = 0, meetings = 0, strikes = 0, landings = 0;
    runner.addEventListener(BodyEvent::ON_BODY_STOP, [&](rt::Event&) { ++stops; });
    runner.addEventListener(BodyEvent::ON_MOVE_UP, [&](rt::Event&) { ++turns; });
    runner.addEventListener(BodyEvent::ON_MOVE_DOWN, [&](rt::Event&) { ++turns; });
    runner.on<BodyEvent>(BodyEvent::ON_INTERSECTS, [&](BodyEvent& e) { meetings += e.boundsOtherElement() ? 1 : 0; });
    runner.addEventListener(BodyEvent::ON_COLLISION, [&](rt::Event&) { ++strikes; });
    world.addEventListener(physic::GravityEvent::ON_SOME_BODY_STOP, [&](rt::Event&) { ++landings; });

    std::size_t allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        for (int step = 0; step < 20000; ++step) {
            // Obstacles scroll left and come back from the right; the runner jumps now and then.
            for (auto& obstacle : obstacles) {
                auto& pivot = obstacle->body().pivot();
                pivot.setX(pivot.x() < -30 ? 307 : pivot.x() - 3);
            }
            if (step % 90 == 0) runner.addVerticalForce(-10);
            if (step % 500 == 0) spinner.addHorizontalForce(step % 1000 == 0 ? 2 : -2);
            world.render();
        }
        allocations = counter.count();
    }

    EXPECT_EQ(allocations, 0u);
    // The round went through every part of the step.
    EXPECT_GT(stops, 0);
    EXPECT_GT(turns, 0);
    EXPECT_GT(meetings, 0);
    EXPECT_GT(strikes, 0);
    EXPECT_GT(landings, 0);
    EXPECT_NE(spinner.body().rotation(), 0);
}

} // namespace
