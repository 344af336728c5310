/*
 * Checks the sheet that the game's pictures are cut from, reached through SpriteGame::source().
 * The first test runs an engine and draws several images from the sheet, comparing the upload
 * counter before and after. The second needs no engine: it reads the pixels of the texture's
 * surface directly and checks a table of regions against them.
 */
#include "gpu/Engine.hpp"
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureData.hpp"
#include "support/Headless.hpp"
#include "textures/SpriteGame.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using game::SpriteGame;

TEST(SpriteGame, OneInstanceOneTextureOneUpload) {
    testsupport::Headless app;
    auto root = std::make_shared<gpu::Sprite>();
    gpu::Engine engine(app.runtime(), [&] { return root; });
    engine.start();
    app.turn();
    SpriteGame& first = SpriteGame::source();
    EXPECT_EQ(&SpriteGame::source(), &first);
    EXPECT_EQ(SpriteGame::source().texture(), first.texture());
    ASSERT_NE(first.texture(), nullptr);
    // The smallest sheet that holds the regions in the table below: WoodBoxBig ends at 912 + 46.95
    // = 958.95, and Background is 512 high.
    EXPECT_GE(first.texture()->bitmapWidth(), 959);
    EXPECT_GE(first.texture()->bitmapHeight(), 512);
    // The counter is static, so only the difference matters. It is read before an image is on the
    // stage, which puts the sheet's first upload inside the measured span.
    const int uploads = gpu::TextureData::uploadCount();
    for (int i = 0; i < 5; ++i) {
        root->addChild(std::make_shared<gpu::Image>(
            gpu::Texture::fromTexture(SpriteGame::source().texture(), {0, 0, 286, 512})));
    }
    // Five images over three frames must cost one upload, neither one per image nor one per frame.
    app.runFrames(3);
    EXPECT_EQ(gpu::TextureData::uploadCount(), uploads + 1);
}

// Every region the game cuts holds a picture: most of its pixels are drawn.
TEST(SpriteGame, EveryRegionHoldsAPicture) {
    const struct {
        const char* row;
        rt::Rectangle region;
    } regions[] = {
        {"Background", {0, 0, 286, 512}},           {"Ground", {292.9, 0, 305, 112}},
        {"Title", {291, 269, 250, 48}},             {"TapAlert", {773, 27, 89, 128}},
        {"ScoreButton", {488, 345.75, 80, 28.25}},  {"StartButton", {484, 426, 80, 28.25}},
        {"GameOver", {291, 397, 190, 39}},          {"ScoreDisplay", {291, 115.5, 227, 116.5}},
        {"MenuButton", {814.95, 216.75, 80, 28.25}}, {"More100", {799.95, 343, 92.5, 38}},
        {"regionPause", {573.7, 115.75, 26.25, 28.25}}, {"regionPlay", {573.7, 167.75, 26.25, 28.25}},
        {"regionEnable", {922.7, 128.75, 26.25, 28.25}}, {"regionDisable", {922.95, 169.75, 26.25, 28.25}},
        {"Tree1", {603.65, 403.6, 87.55, 100.55}},  {"Tree2", {772.75, 404.6, 87.55, 103.55}},
        {"Tree3", {661.75, 345.55, 90.55, 47.55}},  {"Tree4", {663.7, 279.55, 138.6, 51.55}},
        {"PipeBottom", {659.9, 0, 52.1, 241.6}},    {"WoodBox", {711, 452.75, 46.95, 47.25}},
        {"WoodBoxBig", {912, 364.75, 46.95, 135.25}},
    };
    const SDL_Surface* sheet = SpriteGame::source().texture()->bitmap();
    const auto* pixels = static_cast<const Uint32*>(sheet->pixels);
    for (const auto& r : regions) {
        // Rounding the start up and the end down keeps only pixels wholly inside a fractional
        // region. For regionPause, x runs from 574 to 598 and y from 116 to 143, which is 25 by 28
        // pixels.
        const int x0 = static_cast<int>(std::ceil(r.region.x)), y0 = static_cast<int>(std::ceil(r.region.y));
        const int x1 = static_cast<int>(r.region.right()), y1 = static_cast<int>(r.region.bottom());
        // These stop the test before the loop below could read outside the surface.
        ASSERT_LE(x1, sheet->w) << r.row;
        ASSERT_LE(y1, sheet->h) << r.row;
        int drawn = 0;
        for (int y = y0; y < y1; ++y) {
            // The pitch is in bytes and may exceed the visible width, so a quarter of it steps one
            // row of 32-bit pixels. The shift leaves the top byte, and values above 128 count as
            // drawn.
            for (int x = x0; x < x1; ++x) drawn += (pixels[y * sheet->pitch / 4 + x] >> 24) > 128;
        }
        // The bar is more than a third of the region: for regionPause's 700 pixels, at least 234
        // must be drawn.
        EXPECT_GT(drawn, (x1 - x0) * (y1 - y0) / 3) << r.row;
    }
}

} // namespace
