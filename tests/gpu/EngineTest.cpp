#include "gpu/Engine.hpp"
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureData.hpp"
#include "support/Headless.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// A bitmap of one colour.
std::shared_ptr<gpu::Texture> solid(int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return gpu::Texture::fromBitmap(rt::SurfacePtr(s));
}

Uint32 pixel(const rt::SurfacePtr& picture, int x, int y) {
    return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
}

class EngineTest : public ::testing::Test {
protected:
    testsupport::Headless app;
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    gpu::Engine engine{app.runtime(), [this] { return root; }};
};

TEST_F(EngineTest, TheRootIsMadeOnALaterTurnAfterStart) {
    int created = 0;
    engine.addEventListener(gpu::Engine::ROOT_CREATED, [&](rt::Event&) { ++created; });
    EXPECT_EQ(engine.stage().stageWidth(), 307);
    EXPECT_EQ(engine.stage().stageHeight(), 512);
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

TEST_F(EngineTest, TheStageIsDrawnScaledIntoTheViewport) {
    engine.start();
    app.turn();
    auto red = std::make_shared<gpu::Image>(solid(10, 10, 0xFFFF0000));
    red->setX(100);
    red->setY(200);
    root->addChild(red);
    // Half size, moved 50 right: the stage's (100, 200) lands at native (100, 100).
    engine.setViewPort({50, 0, 153.5, 256});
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
        auto image = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sheet, {0, 0, 8, 8}));
        image->setX(i * 10.0);
        root->addChild(image);
    }
    const int uploadsBefore = gpu::TextureData::uploadCount();
    gpu::Painter painter;
    painter.begin(app.runtime().renderer());
    engine.stage().render(painter, {});
    painter.finish();
    EXPECT_EQ(painter.drawCalls(), 1);
    app.runFrames(3);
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
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 0);
}

TEST_F(EngineTest, ARendererResetUploadsAgain) {
    engine.start();
    app.turn();
    root->addChild(std::make_shared<gpu::Image>(solid(4, 4, 0xFF0000FF)));
    app.runFrames(1);
    app.runtime().resizeStage(400, 600);
    engine.setViewPort({0, 0, 400, 600});
    app.runFrames(1);
    EXPECT_EQ(pixel(app.capture(), 2, 2), 0xFF0000FFu);
}

} // namespace
