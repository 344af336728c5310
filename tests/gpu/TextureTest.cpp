/*
 * Checks the sizes and regions of textures cut from a shared bitmap, and the life of the copy
 * uploaded to a renderer. The geometry tests need no runtime, as they only compare numbers. The
 * upload test draws one texture through drawnPixel before and after its renderer is replaced, and
 * reads TextureData's upload count to tell a new upload from a reused one.
 */
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/Painter.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureData.hpp"
#include "support/TraceCapture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace {

std::shared_ptr<gpu::Texture> sheet(int w, int h) {
    return gpu::Texture::fromBitmap(rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)));
}

TEST(Texture, RegionsAreSizedRegionOverScaleFactorAndShareTheBitmap) {
    const auto base = sheet(960, 512);
    const auto tree = gpu::Texture::fromTexture(base, {603.65, 403.6, 87.55, 100.55}, 1.2);
    const auto box = gpu::Texture::fromTexture(base, {711, 452.75, 46.95, 47.25});
    EXPECT_NEAR(tree->width(), 72.958, 0.0005);
    EXPECT_NEAR(tree->height(), 83.792, 0.0005);
    EXPECT_EQ(box->width(), 46.95);
    EXPECT_EQ(box->height(), 47.25);
    EXPECT_EQ(tree->data(), base->data());
    EXPECT_EQ(tree->pixelRegion(), (rt::Rectangle{603.65, 403.6, 87.55, 100.55}));
    // A region of a region is placed inside the first one.
    const auto inner = gpu::Texture::fromTexture(box, {10, 5, 20, 20});
    // The outer region's origin is added to the inner one: 711 + 10 = 721 and 452.75 + 5 = 457.75,
    // both in pixels of the base bitmap.
    EXPECT_EQ(inner->pixelRegion().x, 721);
    EXPECT_EQ(inner->pixelRegion().y, 457.75);
    const gpu::Image image(tree);
    EXPECT_NEAR(image.getBounds(&image).width, 72.958, 0.0005);
}

// With a frame, its 64 by 80 is the size, whatever the trimmed region measures. With rotation, the
// sides of the region swap, from 40 by 30 to 30 by 40.
TEST(Texture, FramesAndRotationGiveTheUntrimmedUprightSize) {
    const auto base = sheet(256, 256);
    const auto trimmed = gpu::Texture::fromTexture(base, {0, 0, 30, 40}, 1, rt::Rectangle{-5, -10, 64, 80});
    EXPECT_EQ(trimmed->width(), 64);
    EXPECT_EQ(trimmed->height(), 80);
    const auto turned = gpu::Texture::fromTexture(base, {0, 0, 40, 30}, 1, std::nullopt, true);
    EXPECT_EQ(turned->width(), 30);
    EXPECT_EQ(turned->height(), 40);
}

TEST(Texture, UndecodableImagesGiveNothingAndSaySo) {
    testsupport::TraceCapture log;
    const std::vector<std::byte> garbage(64, std::byte{0x42});
    EXPECT_EQ(gpu::Texture::fromEncoded(garbage, "garbage.png"), nullptr);
    EXPECT_EQ(log.count("cannot decode the image garbage.png"), 1);
    // An image made from the null that a failed decoding returns must still answer for its bounds,
    // with a width of 0.
    const gpu::Image empty(nullptr);
    EXPECT_EQ(empty.getBounds(&empty).width, 0);
}

// `texture` drawn alone with the runtime's renderer, as the pixel in the middle of its picture.
Uint32 drawnPixel(rt::Runtime& runtime, const std::shared_ptr<gpu::Texture>& texture) {
    // Image and painter are new on each call, so an upload that survives from one call to the next
    // must be held with the texture's data.
    gpu::Image image(texture);
    gpu::Painter painter;
    painter.begin(runtime.renderer());
    const rt::SurfacePtr picture = painter.drawOffscreen(image, {}, 4, 4, SDL_Color{0, 0, 0, 255});
    // 0 stands for no picture at all; it cannot be mistaken for the background, which is opaque
    // black.
    return picture ? gputest::pixelAt(*picture, 2, 2) : 0;
}

TEST(TextureUpload, AnUploadIsMadeAgainForEachNewRendererAndNeverReused) {
    using App = std::optional<testsupport::Headless>;
    struct Case {
        const char* name;
        std::function<void(App&, const std::shared_ptr<gpu::Texture>&)> replaceRenderer;
    };
    // Each case leaves the texture alive with a different renderer from the one it was first drawn
    // with.
    const Case cases[] = {
        {"the stage resized with no engine to hear it", [](App& app, auto&) { app->runtime().resizeStage(200, 300); }},
        {"the runtime ended and another began",
         [](App& app, auto&) {
             app.reset();
             app.emplace();
         }},
        {"an engine that drew it ended, then its runtime, and another began",
         [](App& app, const std::shared_ptr<gpu::Texture>& texture) {
             {
                 // The inner block ends the engine before the runtime it refers to is reset.
                 gpu::Engine engine(app->runtime(), nullptr);
                 engine.stage().addChild(std::make_shared<gpu::Image>(texture));
                 engine.start();
                 app->runFrames(2);
             }
             app.reset();
             app.emplace();
         }},
    };
    for (const Case& c : cases) {
        App app(std::in_place);
        const auto texture = gputest::solid(4, 4, 0xFF00FF00);
        // This first draw makes the upload that the replacement then leaves stale; without it the
        // case would prove nothing.
        ASSERT_EQ(drawnPixel(app->runtime(), texture), 0xFF00FF00u) << c.name;
        c.replaceRenderer(app, texture);
        // The new renderer may sit where the old one was; the old upload died with the old one,
        // and SDL turns away a dead texture handed back to it, with an error.
        const int uploads = gpu::TextureData::uploadCount();
        // SDL keeps its last error until it is cleared, so one left by the replacement would fail
        // the check below.
        SDL_ClearError();
        EXPECT_EQ(drawnPixel(app->runtime(), texture), 0xFF00FF00u) << c.name;
        EXPECT_EQ(drawnPixel(app->runtime(), texture), 0xFF00FF00u) << c.name;
        EXPECT_STREQ(SDL_GetError(), "") << c.name;
        // Two draws and one more upload: the first draw uploads to the new renderer, the second
        // reuses that.
        EXPECT_EQ(gpu::TextureData::uploadCount(), uploads + 1) << c.name;
        // The texture outlives this runtime too: its upload goes with the renderer, untouched.
        app.reset();
    }
}

} // namespace
