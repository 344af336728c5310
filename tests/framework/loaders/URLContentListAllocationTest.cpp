/*
 * Checks that a list still waiting for its items raises its progress event in each of 60 frames
 * without a single allocation.
 */
#include "framework/events/LoadersEvent.hpp"
#include "support/AllocationCounter.hpp"
#include "support/HeldBackList.hpp"

#include <gtest/gtest.h>

namespace {

TEST(URLContentListAllocation, WatchingAThousandItemsAllocatesNothing) {
    testsupport::HeldBackList held;
    int frames = 0;
    held.list.addEventListener(kavelin::LoadersEvent::LOADING_ITENS, [&](rt::Event&) { ++frames; });
    // Two frames pass before the counter exists, so allocations made once at the start are not
    // counted.
    held.app.runFrames(2);

    frames = 0;
    testsupport::AllocationCounter counter;
    held.app.runFrames(60);
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(held.list.bytesLoaded(), 999u * 10 + 10);
    EXPECT_FALSE(held.list.allIsLoaded);
}

} // namespace
