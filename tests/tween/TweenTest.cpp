/*
 * Checks tweens by starting them, advancing a headless runtime by a set number of milliseconds and
 * reading the target's properties back. GpuTree and NativeTree offer the same static functions, so
 * the typed tests run one body on both kinds of display object; the later tests cover callbacks,
 * allocations and the end of a runtime. A Headless must exist before Tween::to is called, since
 * without a runtime it throws. Targets must be kept alive by the test, because a tween ends when
 * its target is released.
 */
#include "support/AllocationCounter.hpp"

#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Error.hpp"
#include "support/Headless.hpp"
#include "tween/Tween.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tween::Tween;
// Progress equals elapsed time over duration, which keeps expected values simple: half the time is
// half the way.
const tween::Options linear{.easing = tween::ease::linear};

// Content of 100 by 40 points at the origin, on the GPU tree.
struct GpuTree {
    using Object = gpu::DisplayObject;

    // The image sits inside a sprite, so the tweened object is a container whose size comes from
    // its child.
    static std::shared_ptr<Object> box() {
        auto holder = std::make_shared<gpu::Sprite>();
        holder->addChild(std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(
            rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 100, 40, 32, SDL_PIXELFORMAT_ARGB8888)))));
        return holder;
    }
    // SCALE sets both axes and so has no single value to return. It leaves the switch and fails
    // the test; rows that tween it observe SCALE_X or SCALE_Y instead.
    static double read(const Object& o, tween::PropertyName name) {
        switch (name) {
        case tween::X: return o.x();
        case tween::Y: return o.y();
        case tween::ROTATION: return o.rotation();
        case tween::WIDTH: return o.width();
        case tween::HEIGHT: return o.height();
        case tween::ALPHA: return o.alpha();
        case tween::SCALE_X: return o.scaleX();
        case tween::SCALE_Y: return o.scaleY();
        case tween::SCALE: break;
        }
        ADD_FAILURE() << "no single value to read";
        return 0;
    }
    static void setX(Object& o, double v) { o.setX(v); }
};

// The same on the native display list.
struct NativeTree {
    using Object = rt::DisplayObject;

    // Reports fixed bounds, which gives the object a size without drawing anything or adding a
    // child.
    class Box : public rt::DisplayObject {
    protected:
        rt::Rectangle ownBounds() const override { return {0, 0, 100, 40}; }
    };

    static std::shared_ptr<Object> box() { return std::make_shared<Box>(); }
    static double read(const Object& o, tween::PropertyName name) {
        switch (name) {
        case tween::X: return o.x();
        case tween::Y: return o.y();
        case tween::ROTATION: return o.rotation();
        // Measured in the parent's coordinates, so the object's own scale counts: 100 points at a
        // scaleX of 2.5 read as 250.
        case tween::WIDTH: return o.getBounds(o.parent()).width;
        case tween::HEIGHT: return o.getBounds(o.parent()).height;
        case tween::ALPHA: return o.alpha();
        case tween::SCALE_X: return o.scaleX();
        case tween::SCALE_Y: return o.scaleY();
        case tween::SCALE: break;
        }
        ADD_FAILURE() << "no single value to read";
        return 0;
    }
    static void setX(Object& o, double v) { o.setX(v); }
};

// The base class depends on the template parameter, so the test bodies must reach its members
// through `this->`. GoogleTest builds a new fixture for each test, and with it a new runtime.
template <class Tree>
class TweenOnTree : public ::testing::Test {
protected:
    using Object = typename Tree::Object;

    double read(const std::shared_ptr<Object>& o, tween::PropertyName name) { return Tree::read(*o, name); }

    testsupport::Headless headless;
};

using Trees = ::testing::Types<GpuTree, NativeTree>;
TYPED_TEST_SUITE(TweenOnTree, Trees);

// One linear 0.5 s tween per row, all running at once, each on its own box.
struct PropertyCase {
    // What is tweened and what is read back may differ: a WIDTH tween is also observed through
    // SCALE_X, to show that the size is reached by scaling.
    tween::Property target;
    tween::PropertyName observed;
    // The midpoint between a fresh box's value and `end`. Width goes from 100 to 250, so it is 175
    // halfway; scaleX goes from 1 to 2.5, so it is 1.75.
    double halfway;
    double end;
};

const PropertyCase propertyCases[] = {
    {{tween::X, 140}, tween::X, 70, 140},
    {{tween::Y, 395}, tween::Y, 197.5, 395},
    // A plain number: through every value between, no wrapping at a full turn.
    {{tween::ROTATION, 10.6}, tween::ROTATION, 5.3, 10.6},
    {{tween::ALPHA, 0}, tween::ALPHA, 0.5, 0},
    {{tween::SCALE_X, 3}, tween::SCALE_X, 2, 3},
    {{tween::SCALE_Y, 0.5}, tween::SCALE_Y, 0.75, 0.5},
    {{tween::SCALE, 2}, tween::SCALE_X, 1.5, 2},
    {{tween::SCALE, 2}, tween::SCALE_Y, 1.5, 2},
    // Sizes go through the rescaling setters.
    {{tween::WIDTH, 250}, tween::WIDTH, 175, 250},
    {{tween::WIDTH, 250}, tween::SCALE_X, 1.75, 2.5},
    {{tween::HEIGHT, 100}, tween::HEIGHT, 70, 100},
    {{tween::HEIGHT, 100}, tween::SCALE_Y, 1.75, 2.5},
};

TYPED_TEST(TweenOnTree, EachPropertyIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    // Holds the only lasting references to the boxes; without it the tweens would end before the
    // first check.
    std::vector<std::shared_ptr<typename TestFixture::Object>> boxes;
    for (const PropertyCase& c : propertyCases) {
        boxes.push_back(TypeParam::box());
        Tween::to(boxes.back(), 0.5, {c.target}, linear);
    }
    this->headless.advance(250);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Halfway values may differ by rounding, but the end values below are compared with plain
        // equality: a finished tween must land on its target exactly.
        EXPECT_DOUBLE_EQ(this->read(boxes[i], propertyCases[i].observed), propertyCases[i].halfway) << "row " << i;
    }
    this->headless.advance(250);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(this->read(boxes[i], propertyCases[i].observed), propertyCases[i].end) << "row " << i;
    }
}

// The runner's fall: several properties, default easing, one completion.
TYPED_TEST(TweenOnTree, DefaultQuadraticEaseOutIsThreeQuartersOfTheWayAtHalfTime) {
    auto runner = TypeParam::box();
    TypeParam::setX(*runner, 20);
    int completions = 0;
    // No easing is given, so the default applies. At half time it yields 1 - (1 - 0.5)^2 = 0.75,
    // which takes x from 20 to 20 + 0.75 * 120 = 110.
    Tween::to(runner, 0.5, {{tween::X, 140}, {tween::Y, 395}, {tween::ROTATION, 10.6}},
              {.onComplete = [&] { ++completions; }});
    this->headless.advance(250);
    EXPECT_DOUBLE_EQ(this->read(runner, tween::X), 20 + 0.75 * 120);
    EXPECT_DOUBLE_EQ(this->read(runner, tween::Y), 0.75 * 395);
    EXPECT_DOUBLE_EQ(this->read(runner, tween::ROTATION), 0.75 * 10.6);
    EXPECT_EQ(completions, 0);
    this->headless.advance(250);
    EXPECT_EQ(this->read(runner, tween::X), 140);
    EXPECT_EQ(this->read(runner, tween::Y), 395);
    EXPECT_EQ(this->read(runner, tween::ROTATION), 10.6);
    EXPECT_EQ(completions, 1);
    // Another second after the end must neither repeat the callback nor move the object.
    this->headless.advance(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(this->read(runner, tween::X), 140);
}

// Without a delay a tween starts at once; with one, when the delay ends. The values are such
// that start + (target - start) misses the target, which the end must still hit exactly.
TYPED_TEST(TweenOnTree, StartValuesAreReadWhenTheTweenStarts) {
    auto undelayed = TypeParam::box(), delayed = TypeParam::box();
    int completions = 0;
    Tween::to(undelayed, 0.5, {{tween::X, -67.23}}, linear);
    Tween::to(delayed, 0.5, {{tween::X, -67.23}},
              {.easing = tween::ease::linear, .delay = 0.25, .onComplete = [&] { ++completions; }});
    // Comes too late to matter: this tween took 0 as its start inside Tween::to, so halfway it
    // stands at -33.615 and the 335.8 is overwritten.
    TypeParam::setX(*undelayed, 335.8);
    this->headless.advance(100);
    // At 100 ms the 250 ms delay is still running, so this becomes the start value.
    TypeParam::setX(*delayed, 335.8);
    this->headless.advance(150);
    EXPECT_DOUBLE_EQ(this->read(undelayed, tween::X), -67.23 / 2);
    // The delay has just ended at 250 ms: the tween has its start value but has made no progress
    // yet.
    EXPECT_EQ(this->read(delayed, tween::X), 335.8);
    this->headless.advance(250);
    // Halfway from 335.8 to -67.23, at 500 ms: the delay plus half the duration.
    EXPECT_DOUBLE_EQ(this->read(delayed, tween::X), (335.8 - 67.23) / 2);
    this->headless.advance(250);
    EXPECT_EQ(this->read(delayed, tween::X), -67.23);
    EXPECT_EQ(completions, 1);
}

TYPED_TEST(TweenOnTree, KilledTweensStayWhereTheyAreWithoutCompleting) {
    auto a = TypeParam::box(), b = TypeParam::box(), untouched = TypeParam::box();
    int completions = 0;
    // Filled by position, so it relies on the order easing, delay, onComplete. The four tweens
    // share one counter, and the final count of 1 can only come from the one left running.
    const tween::Options counted{tween::ease::linear, 0, [&] { ++completions; }};
    const tween::TweenHandle single = Tween::to(a, 0.5, {{tween::X, 100}}, counted);
    Tween::to(b, 0.5, {{tween::X, 100}}, counted);
    Tween::to(b, 0.5, {{tween::Y, 100}}, counted);
    Tween::to(untouched, 0.5, {{tween::X, 100}}, counted);
    this->headless.advance(250);
    // Two ways to stop: by handle for a single tween, and by target for both of b's tweens, X and
    // Y.
    Tween::kill(single);
    Tween::killTweensOf(b.get());
    EXPECT_FALSE(Tween::isRunning(single));
    this->headless.advance(500);
    EXPECT_DOUBLE_EQ(this->read(a, tween::X), 50);
    EXPECT_DOUBLE_EQ(this->read(b, tween::X), 50);
    EXPECT_DOUBLE_EQ(this->read(b, tween::Y), 50);
    EXPECT_EQ(this->read(untouched, tween::X), 100);
    EXPECT_EQ(completions, 1);
}

TYPED_TEST(TweenOnTree, ReleasedTargetEndsItsTweenQuietlyAndReleasesTheCallback) {
    struct Case {
        const char* when;
        double delay;
    };
    // The checks begin at 250 ms: with no delay the tween is then halfway, and with a delay of 1 s
    // it has not started.
    for (const Case c : {Case{"while running", 0}, Case{"during the delay", 1}}) {
        auto box = TypeParam::box();
        int completions = 0;
        auto token = std::make_shared<int>();
        const std::weak_ptr<int> heldByCallback = token;
        // The callback copies `token`. Once the local pointer is reset, the callback holds the
        // only reference, so the weak pointer expires exactly when the callback is destroyed.
        const tween::TweenHandle handle = Tween::to(
            box, 0.5, {{tween::X, 100}}, {.delay = c.delay, .onComplete = [&completions, token] { ++completions; }});
        token.reset();
        this->headless.advance(250);
        // Drops the test's only reference, which works only if the tween does not own its target.
        // The handle must read as not running at once; the callback may live until the next frame.
        box.reset();
        EXPECT_FALSE(Tween::isRunning(handle)) << c.when;
        this->headless.runFrames(1);
        EXPECT_TRUE(heldByCallback.expired()) << c.when;
        // Longer than the longest case, 1 s of delay plus 0.5 s of tween, so a completion still
        // pending would show up.
        this->headless.advance(2000);
        EXPECT_EQ(completions, 0) << c.when;
    }
}

// For tests that need only one run, not one for each tree.
class TweenTest : public ::testing::Test {
protected:
    testsupport::Headless headless;
};

// The losing sequence: the fall's completion starts the zoom of another object.
TEST_F(TweenTest, CompletionCallbackStartsTheNextTween) {
    auto runner = GpuTree::box(), snapshot = GpuTree::box();
    bool zoomed = false;
    Tween::to(runner, 0.5, {{tween::X, 140}}, {.onComplete = [&] {
        // Started from inside another tween's completion, so new tweens must be accepted while the
        // running ones are being processed.
        Tween::to(snapshot, 1.4, {{tween::WIDTH, 250}, {tween::X, 20}},
                  {.easing = tween::ease::linear, .onComplete = [&] { zoomed = true; }});
    }});
    headless.advance(500);
    // The zoom starts at the moment the fall ends and has no progress yet. After 700 of its 1400
    // ms the width is (100 + 250) / 2 = 175 and x is 10.
    EXPECT_EQ(snapshot->width(), 100);
    headless.advance(700);
    EXPECT_DOUBLE_EQ(snapshot->width(), 175);
    EXPECT_DOUBLE_EQ(snapshot->x(), 10);
    EXPECT_FALSE(zoomed);
    headless.advance(700);
    EXPECT_EQ(snapshot->width(), 250);
    EXPECT_TRUE(zoomed);
}

TEST_F(TweenTest, CompletionCallbackMayKillItselfAndOthers) {
    auto a = GpuTree::box(), b = GpuTree::box();
    // Declared ahead and captured by reference, because the callback needs a handle that Tween::to
    // returns only after the callback has been built. It runs in a later frame, when the real
    // value is in place.
    tween::TweenHandle first = 0;
    const tween::TweenHandle other = Tween::to(b, 1, {{tween::X, 100}}, linear);
    first = Tween::to(a, 0.5, {{tween::X, 100}}, {.onComplete = [&] {
        Tween::kill(first);
        Tween::kill(other);
        // Starts from 100 at 500 ms, so it is back at 50 at 750 ms and at 0 by 1000 ms. Killing
        // `first`, the tween that is just completing, must not stop this new one on the same
        // target.
        Tween::to(a, 0.5, {{tween::X, 0}}, linear);
    }});
    headless.advance(750);
    EXPECT_DOUBLE_EQ(a->x(), 50);
    // Stopped halfway through its one second by the callback, and still at 50 after the next
    // advance.
    EXPECT_DOUBLE_EQ(b->x(), 50);
    headless.advance(500);
    EXPECT_EQ(a->x(), 0);
    EXPECT_DOUBLE_EQ(b->x(), 50);
}

TEST_F(TweenTest, FramesWithTweensRunningDoNotAllocate) {
    auto sprite = GpuTree::box();
    auto native = NativeTree::box();
    Tween::to(sprite, 1, {{tween::X, 100}, {tween::WIDTH, 300}, {tween::ALPHA, 0}}, {.onComplete = [] {}});
    Tween::to(native, 1, {{tween::Y, 100}, {tween::HEIGHT, 300}, {tween::SCALE, 2}}, {.delay = 0.05});
    // The first frame stays outside the count, so only frames with tweens already under way are
    // measured.
    headless.runFrames(1);
    std::size_t allocations = 0;
    {
        // The counter lives in its own block and its result is copied out, so allocations made by
        // the checks below are not counted.
        testsupport::AllocationCounter counter;
        headless.runFrames(10);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    // Both objects must have moved, or a count of zero would prove nothing. For `native` this also
    // means that its 0.05 s delay has run out.
    EXPECT_GT(sprite->x(), 0);
    EXPECT_GT(native->y(), 0);
}

TEST(TweenRuntimes, TweensEndWithTheirRuntime) {
    // Created outside the runtimes so that it outlives the first one: its tween must end because
    // the runtime does, not because the target is released.
    auto box = std::make_shared<gpu::Sprite>();
    std::weak_ptr<int> heldByCallback;
    tween::TweenHandle old = 0;
    {
        testsupport::Headless first;
        // Leaves scope together with the runtime, so the weak pointer can expire only if the
        // runtime's end also destroys the callback and its copy.
        auto held = std::make_shared<int>(0);
        heldByCallback = held;
        old = Tween::to(box, 0.5, {{tween::X, 100}}, {.onComplete = [held] { ++*held; }});
    }
    EXPECT_TRUE(heldByCallback.expired());
    // Between runtimes, killing is allowed and does nothing, while starting a tween throws
    // rt::Error.
    EXPECT_NO_THROW(Tween::killTweensOf(box.get()));
    EXPECT_THROW(Tween::to(box, 0.5, {{tween::X, 100}}), rt::Error);

    testsupport::Headless second;
    // A handle from the first runtime must not be taken for a running tween in the second.
    EXPECT_FALSE(Tween::isRunning(old));
    Tween::to(box, 0.5, {{tween::X, 100}}, linear);
    second.advance(250);
    // The first tween never advanced, so x was still 0 and half time gives 50.
    EXPECT_DOUBLE_EQ(box->x(), 50);
}

} // namespace
