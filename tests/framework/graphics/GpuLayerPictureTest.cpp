// The GPU layer with GPU content: the game's scenery, drawn by the GPU display framework from
// the game's sprite sheet, beneath a framework application's native display.
#include "../display/OverlayScene.hpp"
#include "elements/Background.hpp"
#include "elements/Ground.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/graphics/GpuLayer.hpp"
#include "framework/ui/Text.hpp"
#include "gpu/Engine.hpp"
#include "gpu/Sprite.hpp"
#include "support/PictureChecks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using overlaystest::BACKGROUND;
using overlaystest::OverlayScene;
using testsupport::colourAt;
using testsupport::pixelAt;
using testsupport::sameColour;

// The game's design stage: the GPU stage fills the native one point for point.
constexpr int WIDTH = 307;
constexpr int HEIGHT = 512;

// Black at 0.4 over a colour.
std::uint32_t underBand(std::uint32_t colour) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16}) out |= static_cast<std::uint32_t>(((colour >> shift) & 255) * 0.6 + 0.5) << shift;
    return out;
}

TEST(GpuLayerPicture, GpuContentShowsBeneathTheNativeDisplayOnceTheBackgroundIsGone) {
    OverlayScene scene(WIDTH, HEIGHT);
    gpu::Engine engine(scene.app.runtime(), [] {
        auto scenery = std::make_shared<gpu::Sprite>();
        scenery->addChild(std::make_shared<game::Background>());
        scenery->addChild(std::make_shared<game::Ground>());
        return scenery;
    });
    engine.start();
    scene.app.runFrames(2);
    ASSERT_TRUE(engine.root());

    kavelin::GpuLayer layer(scene.app.runtime().stagePtr(), scene.container);
    scene.console().enable();
    scene.console().print("GPU layer ready");
    kavelin::DeviceState state(scene.container);
    state.enableState();
    auto label = std::make_shared<kavelin::Text>("On the stage, above the container", 250, 20);
    label->setX(10);
    label->setY(470);
    layer.addKavelinChild(label);
    // The panel's first frames count from before it was shown.
    scene.app.runFrames(3);

    // Where the scenery shows: the hills under the console's band, the sky and the ground.
    const int band[] = {40, 200}, open[] = {150, 360}, ground[] = {200, 430};
    const rt::SurfacePtr hidden = scene.app.capture();
    EXPECT_TRUE(colourAt(*hidden, open[0], open[1], BACKGROUND));
    EXPECT_TRUE(colourAt(*hidden, ground[0], ground[1], BACKGROUND));
    EXPECT_TRUE(colourAt(*hidden, band[0], band[1], underBand(BACKGROUND)));

    layer.initialize();
    const rt::SurfacePtr shown = testsupport::savedPicture(scene.app, "gpu-layer.png");
    const rt::SurfacePtr gpuOnly = engine.drawToBitmap(WIDTH, HEIGHT);
    for (const int* at : {open, ground}) {
        const std::uint32_t scenery = pixelAt(*gpuOnly, at[0], at[1]);
        EXPECT_FALSE(sameColour(scenery, BACKGROUND, 12));
        EXPECT_TRUE(colourAt(*shown, at[0], at[1], scenery));
    }
    EXPECT_TRUE(colourAt(*shown, band[0], band[1], underBand(pixelAt(*gpuOnly, band[0], band[1]))));
    // The native display stays above: the panel, and the label put on the stage.
    EXPECT_TRUE(colourAt(*shown, WIDTH - 199, 1, 0x9999CC));
    EXPECT_TRUE(colourAt(*shown, WIDTH - 100, 30, kavelin::DeviceState::FAST));
    EXPECT_GT(testsupport::countColour(*shown, {10, 470, 250, 20}, 0xFFFFFF, 40), 40);
}

} // namespace
