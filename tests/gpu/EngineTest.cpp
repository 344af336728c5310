#include "gpu/Engine.hpp"
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/MovieClip.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureData.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using gputest::solid;

Uint32 pixel(const rt::SurfacePtr& picture, int x, int y) { return gputest::pixelAt(*picture, x, y); }

class EngineTest : public ::testing::Test {
protected:
    // The order of these members matters: the engine uses the runtime and its factory reads the
    // root, so both are declared first and destroyed after it. The engine is not started here,
    // which leaves each test to decide when.
    testsupport::Headless app;
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    gpu::Engine engine{app.runtime(), [this] { return root; }};
};

TEST_F(EngineTest, TheRootIsMadeOnALaterTurnAfterStart) {
    int created = 0;
    engine.addEventListener(gpu::Engine::ROOT_CREATED, [&](rt::Event&) { ++created; });
    EXPECT_EQ(engine.stage().stageWidth(), 307);
    EXPECT_EQ(engine.stage().stageHeight(), 512);
    // A loop turn without a start makes no root. After the start, the root is still null until the
    // next turn runs the posted work.
    app.turn();
    EXPECT_EQ(engine.root(), nullptr);
    engine.start();
    EXPECT_EQ(engine.root(), nullptr);
    app.turn();
    EXPECT_EQ(engine.root(), root);
    EXPECT_EQ(root->stage(), &engine.stage());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(gpu::Engine::current(), &engine);
}

// Its start is posted to the next loop turn; released before that turn, it makes nothing.
TEST(EngineRelease, ReleasedBeforeItsNextLoopTurn) {
    testsupport::Headless app;
    int made = 0;
    auto factory = [&made] {
        ++made;
        return std::make_shared<gpu::Sprite>();
    };
    {
        // The engine goes out of scope with its start still waiting in the loop, so the turn that
        // follows must not call the factory for an object that is gone.
        gpu::Engine engine(app.runtime(), factory);
        engine.start();
    }
    app.turn();
    EXPECT_EQ(made, 0);
    // A second engine with the same factory shows that the zero above came from the release and
    // not from a factory that could not run.
    gpu::Engine next(app.runtime(), factory);
    next.start();
    app.turn();
    EXPECT_EQ(made, 1);
}

TEST_F(EngineTest, TheStageIsDrawnScaledIntoTheViewport) {
    engine.start();
    app.turn();
    auto red = std::make_shared<gpu::Image>(solid(10, 10, 0xFFFF0000));
    red->setX(100);
    red->setY(200);
    root->addChild(red);
    // Half size, moved 50 right: the stage's (100, 200) lands at native (100, 100).
    engine.setViewPort({50, 0, 153.5, 256});
    // The viewport is half the 307 by 512 stage, so the 10 by 10 square covers 100 to 104 each way
    // on the native side. The samples lie inside it, just left of it and just right of it.
    app.runFrames(1);
    const auto picture = app.capture();
    EXPECT_EQ(pixel(picture, 102, 102), 0xFFFF0000u);
    EXPECT_EQ(pixel(picture, 98, 102), 0xFF000000u);
    EXPECT_EQ(pixel(picture, 107, 102), 0xFF000000u);
}

TEST_F(EngineTest, SameTextureQuadsBatchIntoOneCallAndUploadOnce) {
    engine.start();
    app.turn();
    const auto sheet = solid(64, 64, 0xFF00FF00);
    for (int i = 0; i < 10; ++i) {
        // All ten images show a region of one sheet, and sharing that texture is what lets their
        // quads go out together.
        auto image = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sheet, {0, 0, 8, 8}));
        image->setX(i * 10.0);
        root->addChild(image);
    }
    const int uploadsBefore = gpu::TextureData::uploadCount();
    // Uses a painter of its own, since the count of draw calls is read from it. It is read after
    // finish, when the last open batch has been sent.
    gpu::Painter painter;
    painter.begin(app.runtime().renderer());
    engine.stage().render(painter, {});
    painter.finish();
    EXPECT_EQ(painter.drawCalls(), 1);
    app.runFrames(3);
    // The sheet is uploaded once across the separate painter and the three frames that follow.
    EXPECT_EQ(gpu::TextureData::uploadCount(), uploadsBefore + 1);
}

TEST_F(EngineTest, EnterFrameReachesListenersOnTheStageOnly) {
    engine.start();
    app.turn();
    auto onStage = std::make_shared<gpu::Sprite>();
    auto offStage = std::make_shared<gpu::Sprite>();
    root->addChild(onStage);
    int on = 0, off = 0;
    onStage->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        ++on;
        onStage->removeFromParent(); // leaving the tree during the broadcast is safe
    });
    offStage->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++off; });
    app.runFrames(3);
    // The listener takes its own object off the stage in the first frame, so the other two frames
    // do not reach it.
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 0);
}

// The broadcast walks only branches where someone listens, so what is counted per branch
// must follow every way a listener or a branch comes and goes.
TEST_F(EngineTest, EnterFrameFollowsListenersAndBranchesAsTheyComeAndGo) {
    engine.start();
    app.turn();
    auto branch = std::make_shared<gpu::Sprite>();
    auto middle = std::make_shared<gpu::Sprite>();
    auto leaf = std::make_shared<gpu::Sprite>();
    // The branch is put together, and its leaf given a listener, while off the stage. Attaching it
    // later has to bring the existing listener count along.
    middle->addChild(leaf);
    branch->addChild(middle);
    std::vector<std::string> heard;
    auto listen = [&heard](gpu::DisplayObject& on, std::string name) {
        // The name is captured by copy because the listener outlives this call; the list is
        // captured by reference so that all listeners write to the same one.
        return on.addEventListener(rt::Event::ENTER_FRAME, [&heard, name](rt::Event&) { heard.push_back(name); });
    };
    const rt::ListenerHandle leafListener = listen(*leaf, "leaf");
    auto frame = [&] {
        // Clearing first makes each result cover one frame, and returning a copy keeps it apart
        // from the next.
        heard.clear();
        app.runFrames(1);
        return heard;
    };
    using Heard = std::vector<std::string>;
    EXPECT_EQ(frame(), Heard{}) << "off the stage";
    root->addChild(branch);
    EXPECT_EQ(frame(), Heard{"leaf"}) << "its branch put on the stage";
    listen(*branch, "branch");
    EXPECT_EQ(frame(), (Heard{"branch", "leaf"})) << "in the tree's order";
    auto elsewhere = std::make_shared<gpu::Sprite>();
    root->addChild(elsewhere);
    // Moves the middle, with the leaf inside, out of the first branch. The count has to fall there
    // and rise in the new one. The order heard stays the same because the new branch comes second
    // in the root.
    elsewhere->addChild(middle);
    EXPECT_EQ(frame(), (Heard{"branch", "leaf"})) << "moved to another branch";
    leaf->removeEventListener(leafListener);
    EXPECT_EQ(frame(), Heard{"branch"}) << "its listener removed";
    const rt::ListenerHandle again = listen(*leaf, "leaf");
    // The leaf keeps its listener while its branch is off the stage, which is why it is heard
    // again after the next move without listening anew.
    root->removeChild(elsewhere.get());
    EXPECT_EQ(frame(), Heard{"branch"}) << "its branch taken off the stage";
    branch->addChild(elsewhere);
    EXPECT_EQ(frame(), (Heard{"branch", "leaf"})) << "back under the first branch";
    // Added and removed by listeners during the broadcast.
    listen(*middle, "middle");
    // This second listener on the leaf records nothing and takes away the first. The first was
    // added earlier and has run by then, so "leaf" is heard in this frame and is gone from the
    // next.
    leaf->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { leaf->removeEventListener(again); });
    EXPECT_EQ(frame(), (Heard{"branch", "middle", "leaf"}));
    EXPECT_EQ(frame(), (Heard{"branch", "middle"}));
    root->removeChild(branch.get());
    EXPECT_FALSE(root->framesHeardBelow());
    // The branch takes its listeners with it: the root has none left below, while the detached
    // branch still counts those of the middle and the leaf.
    EXPECT_TRUE(branch->framesHeardBelow());
}

TEST_F(EngineTest, ARendererResetUploadsAgain) {
    engine.start();
    app.turn();
    root->addChild(std::make_shared<gpu::Image>(solid(4, 4, 0xFF0000FF)));
    app.runFrames(1);
    // The texture was uploaded in the frame before. The resize resets the renderer, so the blue
    // pixel shows only if the image is uploaded again.
    app.runtime().resizeStage(400, 600);
    engine.setViewPort({0, 0, 400, 600});
    app.runFrames(1);
    EXPECT_EQ(pixel(app.capture(), 2, 2), 0xFF0000FFu);
}

// A native display object that covers a rectangle in one colour.
class NativeBlock : public rt::DisplayObject {
public:
    NativeBlock(SDL_Rect area, Uint32 argb) : area_(area), argb_(argb) {}
    // Paints the rectangle as given, without applying a position of its own, and fixes the opacity
    // at 255 whatever the colour's alpha byte holds.
    void render(const rt::RenderContext& context) override {
        SDL_SetRenderDrawColor(context.renderer, (argb_ >> 16) & 0xFF, (argb_ >> 8) & 0xFF, argb_ & 0xFF, 255);
        SDL_RenderFillRect(context.renderer, &area_);
    }

protected:
    // Drawn where its area says, whatever its place.
    rt::Rectangle boundsIn(const rt::Matrix&) const override {
        return {static_cast<double>(area_.x), static_cast<double>(area_.y), static_cast<double>(area_.w),
                static_cast<double>(area_.h)};
    }

private:
    SDL_Rect area_;
    Uint32 argb_;
};

// A 10 by 10 red square at half opacity, at stage (100, 200).
std::shared_ptr<gpu::Image> addHalfRedSquare(gputest::EngineScene& scene) {
    auto red = std::make_shared<gpu::Image>(solid(10, 10, 0xFFFF0000));
    red->setX(100);
    red->setY(200);
    red->setAlpha(0.5);
    scene.root->addChild(red);
    return red;
}

TEST(EngineBitmap, HoldsTheStageAsItShowsThroughTheViewportOverWhite) {
    gputest::EngineScene scene;
    const auto red = addHalfRedSquare(scene);
    scene.engine.setViewPort({50, 0, 153.5, 256});
    scene.app.stage().addChild(std::make_shared<NativeBlock>(SDL_Rect{0, 300, 20, 20}, 0xFF0000FF));
    scene.app.runFrames(1);

    const rt::SurfacePtr bitmap = scene.engine.drawToBitmap(307, 512);
    ASSERT_EQ(bitmap->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(bitmap->w, 307);
    ASSERT_EQ(bitmap->h, 512);
    // Half-transparent red over white, at the native pixel where the viewport shows it.
    const Uint32 drawn = pixel(bitmap, 102, 102);
    EXPECT_EQ(drawn >> 24, 0xFFu);
    EXPECT_EQ((drawn >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>(drawn & 0xFF), 127, 2);
    // Empty stage and outside the viewport: white, opaque; the native block is not there.
    EXPECT_EQ(pixel(bitmap, 98, 102), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(bitmap, 250, 400), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(bitmap, 5, 305), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(scene.app.capture(), 5, 305), 0xFF0000FFu);
}

TEST(EngineBitmap, TakesTheSizeAskedForFromTheTopLeft) {
    gputest::EngineScene scene;
    auto green = std::make_shared<gpu::Image>(solid(4, 4, 0xFF00FF00));
    green->setX(300);
    scene.root->addChild(green);
    // The square covers 300 to 303 and the bitmap is 302 wide, so it is cut off on the right, not
    // shrunk to fit. No frame has been run since the square was added; the call draws the stage
    // itself.
    const rt::SurfacePtr small = scene.engine.drawToBitmap(302, 3);
    ASSERT_EQ(small->w, 302);
    ASSERT_EQ(small->h, 3);
    EXPECT_EQ(pixel(small, 301, 1), 0xFF00FF00u);
    EXPECT_EQ(pixel(small, 299, 1), 0xFFFFFFFFu);
}

// The viewport's pixels of the frame last presented: those the frame showed, one for one,
// opaque; nothing once something else has been drawn since, when the viewport has moved from
// where that frame drew the stage, lies between pixels, or has native content over it.
TEST(EngineBitmap, ReadsTheViewportFromTheFrameLastPresented) {
    gputest::EngineScene scene;
    const auto red = addHalfRedSquare(scene);
    scene.engine.setViewPort({20, 10, 150, 250});
    EXPECT_EQ(scene.engine.presentedBitmap(), nullptr) << "before any frame";
    scene.app.runFrames(1);

    const rt::SurfacePtr shown = scene.engine.presentedBitmap();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(shown->w, 150);
    ASSERT_EQ(shown->h, 250);
    // The square, at stage (100, 200), shows at about (49, 98) of the viewport, half blended.
    EXPECT_NEAR(static_cast<int>((pixel(shown, 51, 100) >> 16) & 0xFF), 127, 2);
    EXPECT_EQ(pixel(shown, 46, 100), 0xFF000000u);
    const rt::SurfacePtr screen = scene.app.capture();
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < 150; ++x) {
            ASSERT_EQ(pixel(shown, x, y), pixel(screen, 20 + x, 10 + y) | 0xFF000000u) << x << "," << y;
        }
    }
    EXPECT_EQ(scene.engine.presentedBitmap(), nullptr) << "after a capture was drawn";

    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"the viewport moved", [&] { scene.engine.setViewPort({21, 10, 150, 250}); }},
        {"the viewport between pixels", [&] {
             scene.engine.setViewPort({20.5, 10, 150, 250});
             scene.app.runFrames(1);
         }},
        {"the stage resized", [&] { scene.app.runtime().resizeStage(200, 300); }},
        {"the native display list shows over the viewport",
         [&] { scene.app.stage().addChild(std::make_shared<NativeBlock>(SDL_Rect{160, 250, 20, 20}, 0xFF0000FF)); }},
    };
    // Moved after the frame, the square stays where the player saw it.
    scene.app.runFrames(1);
    red->setX(0);
    EXPECT_NEAR(static_cast<int>((pixel(scene.engine.presentedBitmap(), 51, 100) >> 16) & 0xFF), 127, 2);
    for (const auto& c : changes) {
        scene.engine.setViewPort({20, 10, 150, 250});
        scene.app.runFrames(1);
        ASSERT_NE(scene.engine.presentedBitmap(), nullptr) << c.change;
        c.apply();
        EXPECT_EQ(scene.engine.presentedBitmap(), nullptr) << c.change;
    }
}

TEST(EngineBitmap, NoFrameIsPresentedWhenFramesAreNotDrawn) {
    testsupport::Headless::Options options;
    options.drawFrames = false;
    gputest::EngineScene scene(options);
    scene.root->addChild(std::make_shared<gpu::Image>(solid(10, 10, 0xFFFF0000)));
    scene.app.runFrames(3);
    EXPECT_EQ(scene.engine.presentedBitmap(), nullptr);
    EXPECT_NE(scene.engine.drawToBitmap(307, 512), nullptr);
}

TEST(EngineFrame, TheAnimationClockAdvancesBeforeTheFrameEvent) {
    gputest::EngineScene scene;
    auto clip = std::make_shared<gpu::MovieClip>(
        std::vector<std::shared_ptr<gpu::Texture>>{solid(1, 1, 0xFF000000), solid(1, 1, 0xFFFFFFFF)}, 60);
    scene.root->addChild(clip);
    // The clip plays only when something advances it, and here that is the engine's juggler.
    scene.engine.juggler().add(clip);
    std::vector<int> framesSeen;
    clip->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { framesSeen.push_back(clip->currentFrame()); });
    scene.app.runFrames(2);
    // With two pictures at 60 a second, each frame moves the clip on by one: from 0 to 1, then
    // round to 0. Had the event come before the clock, the listener would have seen 0 and then 1.
    EXPECT_EQ(framesSeen, (std::vector<int>{1, 0}));
}

} // namespace
