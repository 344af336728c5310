#include "gpu/Juggler.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Counts its advances and runs an action in each.
class Probe : public gpu::Animatable {
public:
    void advanceTime(double seconds) override {
        ++advances;
        elapsed += seconds;
        if (onAdvance) onAdvance();
    }
    int advances = 0;
    double elapsed = 0;
    std::function<void()> onAdvance;
};

TEST(Juggler, AdvancesEachObjectOnceByTheTimeThatPassed) {
    gpu::Juggler juggler;
    auto a = std::make_shared<Probe>(), b = std::make_shared<Probe>();
    juggler.add(a);
    juggler.add(b);
    juggler.add(a);
    juggler.add(nullptr);
    juggler.advanceTime(0.25);
    juggler.advanceTime(0.5);
    EXPECT_EQ(a->advances, 2);
    EXPECT_DOUBLE_EQ(a->elapsed, 0.75);
    EXPECT_EQ(b->advances, 2);
    EXPECT_TRUE(juggler.contains(a.get()));
    juggler.remove(a.get());
    EXPECT_FALSE(juggler.contains(a.get()));
    juggler.advanceTime(1);
    EXPECT_EQ(a->advances, 2);
    EXPECT_EQ(b->advances, 3);
}

TEST(Juggler, ChangesDuringAnAdvanceTakeEffectSafely) {
    gpu::Juggler juggler;
    auto first = std::make_shared<Probe>(), second = std::make_shared<Probe>(), late = std::make_shared<Probe>();
    // The first removes itself and the second, and adds a newcomer.
    first->onAdvance = [&] {
        juggler.remove(first.get());
        juggler.remove(second.get());
        juggler.add(late);
    };
    juggler.add(first);
    juggler.add(second);
    juggler.advanceTime(0.1);
    EXPECT_EQ(first->advances, 1);
    EXPECT_EQ(second->advances, 0);
    EXPECT_EQ(late->advances, 0); // added during the advance: moves from the next one
    EXPECT_TRUE(juggler.contains(late.get()));
    juggler.advanceTime(0.1);
    EXPECT_EQ(first->advances, 1);
    EXPECT_EQ(late->advances, 1);
}

TEST(Juggler, ObjectsThatDieLeaveTheClock) {
    gpu::Juggler juggler;
    auto killer = std::make_shared<Probe>(), doomed = std::make_shared<Probe>(), survivor = std::make_shared<Probe>();
    const gpu::Animatable* doomedKey = doomed.get();
    // One dies in the middle of an advance, killed by the one before it.
    killer->onAdvance = [&] { doomed.reset(); };
    juggler.add(killer);
    juggler.add(doomed);
    juggler.add(survivor);
    juggler.advanceTime(0.5);
    EXPECT_FALSE(juggler.contains(doomedKey));
    EXPECT_EQ(survivor->advances, 1);
    EXPECT_EQ(killer->advances, 1);
}

} // namespace
