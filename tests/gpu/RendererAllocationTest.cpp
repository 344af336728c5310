/*
 * Guards two costs of drawing: the number of draw calls and the heap allocations of a frame. Both
 * tests fill a scene with small regions of one sheet through addSheetTree. The first counts draw
 * calls with and without a foreign texture between them. The second lets a mixed scene run for two
 * frames and then requires that further frames allocate nothing.
 */
#include "gpu/ColorMatrixFilter.hpp"
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/MovieClip.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/TextField.hpp"
#include "runtime/EmbeddedAsset.hpp"
#include "support/AllocationCounter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

RT_DECLARE_EMBEDDED_ASSET(Font04B);

namespace {

// Ten rows of five frames of one 64 by 64 sheet, each row a container of its own.
void addSheetTree(gpu::DisplayObjectContainer& parent, const std::shared_ptr<gpu::Texture>& sheet) {
    for (int row = 0; row < 10; ++row) {
        auto line = std::make_shared<gpu::Sprite>();
        line->setY(row * 40.0);
        line->setRotation(row * 0.05);
        for (int i = 0; i < 5; ++i) {
            // A region of the sheet and not a picture of its own, so that neighbouring images
            // share a texture and can be drawn together, although rows and images differ in
            // rotation and scale.
            auto image = std::make_shared<gpu::Image>(gpu::Texture::fromTexture(sheet, {i * 8.0, 0, 8, 8}));
            image->setX(i * 30.0);
            image->setScale(1 + i * 0.25);
            line->addChild(image);
        }
        parent.addChild(line);
    }
}

TEST(RendererAllocation, ImagesOfOneSheetDrawInOneCall) {
    gputest::EngineScene scene;
    addSheetTree(*scene.root, gputest::solid(64, 64, 0xFF336699));
    scene.app.runFrames(1);
    EXPECT_EQ(scene.engine.painter().drawCalls(), 1);
    // Another texture in the middle of the tree splits the run into three.
    auto between = std::make_shared<gpu::Image>(gputest::solid(4, 4, 0xFFFFFFFF));
    // Goes into the fifth row after its second image: the sheet's images before it, the white one,
    // and the sheet's images after it make three calls.
    std::static_pointer_cast<gpu::Sprite>(scene.root->getChildAt(4))->addChildAt(between, 2);
    scene.app.runFrames(1);
    EXPECT_EQ(scene.engine.painter().drawCalls(), 3);
}

TEST(RendererAllocation, ASteadyFrameAllocatesNothing) {
    gpu::TextField::registerFont("Font04B", RT_EMBEDDED_ASSET(Font04B));
    gputest::EngineScene scene;
    const auto sheet = gputest::solid(64, 64, 0xFF336699);
    addSheetTree(*scene.root, sheet);
    // A running clip, a still text, a filtered still picture and a frame listener.
    auto clip = std::make_shared<gpu::MovieClip>(
        std::vector<std::shared_ptr<gpu::Texture>>{gpu::Texture::fromTexture(sheet, {0, 8, 8, 8}),
                                                   gpu::Texture::fromTexture(sheet, {8, 8, 8, 8})},
        30);
    scene.root->addChild(clip);
    scene.engine.juggler().add(clip);
    scene.root->addChild(std::make_shared<gpu::TextField>(200, 30, "Score: 7", "Font04B", 15, 0x15111B));
    auto greyed = std::make_shared<gpu::Sprite>();
    addSheetTree(*greyed, sheet);
    auto filter = std::make_shared<gpu::ColorMatrixFilter>();
    filter->adjustSaturation(-1);
    greyed->setFilter(filter);
    scene.root->addChild(greyed);
    int heard = 0;
    scene.root->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++heard; });

    // First-time work, such as rasterising the text, belongs to these two frames and must not fall
    // into the measured one.
    scene.app.runFrames(2);
    const int framesBefore = clip->currentFrame();
    long allocated = 0;
    {
        const testsupport::AllocationCounter count;
        // One period of the clip at 30 per second, so with two frames it must switch to the other
        // one. Calling advance and render directly measures the engine without the rest of the
        // runtime's loop.
        scene.engine.advance(1.0 / 30);
        scene.engine.render(scene.app.runtime().renderer());
        // Read before any check runs, so that allocations made by the test framework cannot enter
        // the count.
        allocated = static_cast<long>(count.count());
    }
    EXPECT_EQ(allocated, 0);
    EXPECT_NE(clip->currentFrame(), framesBefore); // the clip did move in that frame
    // Two frames from runFrames and one from the direct advance, so the listener was called in the
    // measured frame as well.
    EXPECT_EQ(heard, 3);
    {
        const testsupport::AllocationCounter count;
        scene.app.runFrames(1);
        allocated = static_cast<long>(count.count());
    }
    EXPECT_EQ(allocated, 0) << "a whole loop turn of the runtime";
}

} // namespace
