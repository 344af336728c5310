/*
 * Runs fades frame by frame and checks the opacity, the callback and the Complete mark. A fade
 * moves the opacity by 0.05 a frame from the frame after its start, and calls back once when it
 * reaches its target. FadeControll runs one fade at a time and gives it out as lastFade(), so
 * starting another stops the one before. The effects can also be made and held directly, and then
 * their owner stops them with removeEvent.
 */
#include "framework/display/EffectFadeIn.hpp"
#include "framework/display/EffectFadeOut.hpp"
#include "framework/display/FadeControll.hpp"
#include "runtime/Shape.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using kavelin::FadeControll;

std::shared_ptr<rt::Shape> shownAt(double alpha) {
    auto shape = std::make_shared<rt::Shape>();
    shape->setAlpha(alpha);
    return shape;
}

class FadeTest : public ::testing::Test {
protected:
    testsupport::Headless app;
    int callbacks = 0;
    // The callback holds the fixture's address, so a fade that carries it may run only while its
    // test does.
    std::function<void()> counted() {
        return [this] { ++callbacks; };
    }
};

TEST_F(FadeTest, FadesTakeTwentyFramesAndLimitTheirTarget) {
    struct Case {
        const char* name;
        bool in;
        double from;
        double target;
        double reached;
        int frames;
    };
    // The frames follow from the way to go at 0.05 a frame: 0.5 takes 10 and 1 takes 20. Targets
    // of 2 and -1 are limited to 1 and 0, so they take 20 as well.
    const std::vector<Case> cases = {
        {"in, beyond 1", true, 0, 2, 1, 20},
        {"in, to 1", true, 0, 1, 1, 20},
        {"in, halfway", true, 0, 0.5, 0.5, 10},
        {"out, below 0", false, 1, -1, 0, 20},
        {"out, to 0", false, 1, 0, 0, 20},
        {"out, from halfway", false, 0.5, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = 0;
        const auto object = shownAt(c.from);
        if (c.in) {
            FadeControll::FadeIn(object, c.target, counted());
        } else {
            FadeControll::FadeOut(object, c.target, counted());
        }
        EXPECT_EQ(object->alpha(), c.from) << "nothing changes before the next frame";
        app.runFrames(c.frames - 1);
        // One frame before the end the opacity is one step short, 0.95 on the way to 1. Adding up
        // 0.05 leaves rounding errors, hence the tolerance; the last step must then land exactly
        // on the target.
        EXPECT_NEAR(object->alpha(), c.reached + (c.in ? -0.05 : 0.05), 1e-9);
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(FadeControll::lastFade()->Complete);
        app.runFrames(1);
        EXPECT_EQ(object->alpha(), c.reached);
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(FadeControll::lastFade()->Complete);
        app.runFrames(5);
        EXPECT_EQ(callbacks, 1) << "a fade calls back once";
        EXPECT_EQ(object->alpha(), c.reached);
    }
}

TEST_F(FadeTest, ASecondFadeStopsTheFirstWithoutItsCallback) {
    const auto first = shownAt(0);
    const auto second = shownAt(1);
    int firstDone = 0;
    FadeControll::FadeIn(first, 1, [&firstDone] { ++firstDone; });
    app.runFrames(8);
    // Kept here because lastFade() answers the second fade once that has started.
    const auto stopped = FadeControll::lastFade();
    FadeControll::FadeOut(second, 0, counted());
    app.runFrames(30);
    // Eight frames of 0.05 each.
    EXPECT_NEAR(first->alpha(), 0.4, 1e-9) << "the first keeps the opacity it had reached";
    EXPECT_FALSE(stopped->Complete);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(second->alpha(), 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FadeTest, ACallbackMayStartTheNextFade) {
    const auto object = shownAt(0);
    // The callback runs inside the first fade's last frame and replaces the very fade that is
    // calling it.
    FadeControll::FadeIn(object, 1, [this, object] { FadeControll::FadeOut(object, 0, counted()); });
    app.runFrames(20);
    // The second fade has started by now, but its first step comes with the next frame.
    EXPECT_EQ(object->alpha(), 1);
    app.runFrames(20);
    EXPECT_EQ(object->alpha(), 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FadeTest, EffectsWithoutAnObjectNeverCallBack) {
    kavelin::EffectFadeIn in(nullptr, 1, counted());
    kavelin::EffectFadeOut out(nullptr, 0, counted());
    // Twice the length of a full fade, so an effect that was merely late would show.
    app.runFrames(40);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(in.Complete);
    EXPECT_FALSE(out.Complete);
}

TEST_F(FadeTest, AnEffectStoppedByItsOwnerLeavesItsObjectAlone) {
    const auto object = shownAt(1);
    kavelin::EffectFadeOut out(object, 0, counted());
    app.runFrames(4);
    // Four frames have taken the opacity to 0.8; stopping neither finishes the fade nor calls
    // back.
    out.removeEvent();
    app.runFrames(30);
    EXPECT_NEAR(object->alpha(), 0.8, 1e-9);
    EXPECT_EQ(callbacks, 0);
}

} // namespace
