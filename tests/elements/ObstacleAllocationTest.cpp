// Its own program: the allocation counter replaces the global operator new.
#include "ObstacleScene.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using game::Obstacle;
using worldtest::ObstacleScene;

// A spawner in a later round: an earlier round held eight obstacles at once before its kill.
struct PlayedScene : ObstacleScene {
    explicit PlayedScene(int onScreen = 5) {
        spawner.start();
        for (int i = 0; i < 8; ++i) spawn();
        spawner.kill();
        spawner.start();
        for (int i = 0; i < onScreen; ++i) spawn();
    }
};

// The allocations of the spawner's next tick, and of the time up to it.
struct Tick {
    std::size_t waiting = 0, tick = 0;
};
Tick countNextTick(ObstacleScene& world) {
    const double delay = world.spawner.delay();
    Tick counted;
    {
        const testsupport::AllocationCounter counter;
        world.app.advance(delay - 1);
        counted.waiting = counter.count();
    }
    {
        const testsupport::AllocationCounter counter;
        world.app.advance(1);
        counted.tick = counter.count();
    }
    return counted;
}

TEST(ObstacleAllocation, MovingTheObstaclesAllocatesNothing) {
    PlayedScene world;
    ASSERT_EQ(Obstacle::obstacleList.size(), 5u);
    std::size_t allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        for (int frame = 0; frame < 1000; ++frame) world.spawner.move();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_LT(Obstacle::obstacleList.front()->x(), -2000); // they did move
}

// After a kill, every kind waits in the pool as many times as the list has held obstacles at
// once: whatever the tick draws, it allocates nothing, nor does the removal of those past the
// left edge.
TEST(ObstacleAllocation, AfterAKillInsertionsAllocateNothing) {
    const struct {
        const char* name;
        int onScreen, pastTheEdge;
    } cases[] = {{"the first of a round", 0, 0}, {"five on screen", 5, 0}, {"two past the edge", 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedScene world(c.onScreen);
        for (int i = 0; i < c.pastTheEdge; ++i) Obstacle::obstacleList[static_cast<std::size_t>(i)]->setX(-500);
        const std::size_t before = Obstacle::obstacleList.size();
        const Tick counted = countNextTick(world);
        ASSERT_EQ(Obstacle::obstacleList.size(), before + 1 - c.pastTheEdge);
        EXPECT_EQ(counted.waiting, 0u);
        EXPECT_EQ(counted.tick, 0u);
    }
}

// A long run of rounds' worth of insertions, the obstacles leaving the screen as they do in
// play, each kind drawn many times.
TEST(ObstacleAllocation, ObstaclesComingAndGoingAllocateNothing) {
    PlayedScene world(0);
    std::size_t allocations = 0;
    for (int insertion = 0; insertion < 300; ++insertion) {
        // Five ticks take an obstacle from the right edge past the left one.
        for (const auto& obstacle : Obstacle::obstacleList) obstacle->setX(obstacle->x() - 90);
        allocations += countNextTick(world).tick;
    }
    EXPECT_LE(Obstacle::obstacleList.size(), 6u);
    EXPECT_EQ(allocations, 0u);
}

} // namespace
