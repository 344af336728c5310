// Its own program: the allocation counter replaces the global operator new.
#include "core/Speed.hpp"
#include "elements/Background.hpp"
#include "elements/Ground.hpp"
#include "gpu/Sprite.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A whole round's steps at every speed, resets included.
TEST(SceneryAllocation, StepsAllocateNothing) {
    testsupport::Headless app;
    auto display = std::make_shared<gpu::Sprite>();
    auto background = std::make_shared<game::Background>();
    auto ground = std::make_shared<game::Ground>();
    display->addChild(background);
    display->addChild(ground);
    int steps = 0;
    std::size_t allocations = 0;
    {
        const testsupport::AllocationCounter counter;
        for (game::Speed::SPEED = 3; game::Speed::SPEED < 6; game::Speed::SPEED += 0.00025, ++steps) {
            background->move();
            ground->move();
        }
        allocations = counter.count();
    }
    game::Speed::SPEED = 3;
    EXPECT_GT(steps, 10000);
    EXPECT_EQ(allocations, 0u);
}

} // namespace
