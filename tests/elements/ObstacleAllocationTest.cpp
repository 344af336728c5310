// Its own program: the allocation counter replaces the global operator new.
#include "ObstacleScene.hpp"
#include "elements/obstacles/WoodBox.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::Obstacle;
using worldtest::ObstacleScene;

// What one obstacle is made of: its image with its texture record, its physics sprite holding
// the image, and the static body on that sprite.
std::size_t blocksOfOneObstacle() {
    const testsupport::AllocationCounter counter;
    auto image = std::make_shared<game::WoodBox>();
    auto sprite = std::make_shared<physic::SpritePhysic>();
    sprite->addChild(image);
    auto body = std::make_unique<physic::StaticBody>(*sprite);
    return counter.count();
}

// A spawner in a later round: its world and display have held more obstacles than now.
struct PlayedScene : ObstacleScene {
    explicit PlayedScene(int onScreen = 5) {
        spawner.start();
        for (int i = 0; i < 8; ++i) spawn();
        spawner.kill();
        spawner.start();
        for (int i = 0; i < onScreen; ++i) spawn();
    }
};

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

// The tick makes one obstacle and allocates nothing else: not the timer's re-arm, nor the
// list, the world or the display taking it, nor the removal of those past the left edge.
TEST(ObstacleAllocation, AnInsertionAllocatesOnlyTheObstacleItMakes) {
    const struct {
        const char* name;
        int onScreen, pastTheEdge;
    } cases[] = {{"the first of a round", 0, 0}, {"five on screen", 5, 0}, {"two past the edge", 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedScene world(c.onScreen);
        const std::size_t perObstacle = blocksOfOneObstacle();
        ASSERT_GT(perObstacle, 0u);
        ASSERT_LE(perObstacle, 8u);
        for (int i = 0; i < c.pastTheEdge; ++i) Obstacle::obstacleList[static_cast<std::size_t>(i)]->setX(-500);
        const std::size_t before = Obstacle::obstacleList.size();
        const double delay = world.spawner.delay();
        std::size_t waiting = 0, tick = 0;
        {
            const testsupport::AllocationCounter counter;
            world.app.advance(delay - 1);
            waiting = counter.count();
        }
        {
            const testsupport::AllocationCounter counter;
            world.app.advance(1);
            tick = counter.count();
        }
        ASSERT_EQ(Obstacle::obstacleList.size(), before + 1 - c.pastTheEdge);
        EXPECT_EQ(waiting, 0u); // the clock and the frames on the way allocate nothing
        EXPECT_EQ(tick, perObstacle);
    }
}

} // namespace
