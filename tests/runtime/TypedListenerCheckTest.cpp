// Built without NDEBUG whatever the build type: the check it shows is a debug build's.
#include "runtime/EventDispatcher.hpp"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view SCORED = "scored";

struct Scored : rt::Event {
    explicit Scored(int v) : rt::Event(SCORED), value(v) {}
    int value;
};

TEST(TypedListenerCheck, AnEventOfAnotherClassStopsTheProgramLoudly) {
    rt::EventDispatcher d;
    int seen = 0;
    d.on<Scored>(SCORED, [&](Scored& e) { seen = e.value; });
    Scored right(7);
    d.dispatchEvent(right);
    EXPECT_EQ(seen, 7);
    EXPECT_DEATH(
        {
            rt::Event wrong(SCORED);
            d.dispatchEvent(wrong);
        },
        "event \"scored\" of class rt::Event reached a listener for class .*Scored");
}

} // namespace
