#include "gpu/ColorMatrixFilter.hpp"
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/Painter.hpp"
#include "gpu/Sprite.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using gputest::pixelAt;
using gputest::solid;

constexpr Uint32 RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF, BLACK = 0xFF000000;

// Four texels in a row: red, green, blue, white.
std::shared_ptr<gpu::Texture> fourTexels() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 colours[] = {RED, GREEN, BLUE, WHITE};
    for (int i = 0; i < 4; ++i) static_cast<Uint32*>(s->pixels)[i] = colours[i];
    return gpu::Texture::fromBitmap(rt::SurfacePtr(s));
}

struct CutCase {
    const char* what;
    double x, scaleX;
    // Pixels of row 50 and what they show: texels' middles, where smoothing leaves them pure.
    std::vector<std::pair<int, Uint32>> shown;
};

class PainterCut : public testing::TestWithParam<CutCase> {};

// A picture enlarged past the edge of the stage is cut to what shows, and the part that shows
// is its own: the same texels where they would be uncut.
TEST_P(PainterCut, AnEnlargedPictureCrossingTheEdgeShowsItsOwnPart) {
    const CutCase& c = GetParam();
    gputest::EngineScene scene;
    auto image = std::make_shared<gpu::Image>(fourTexels());
    image->setX(c.x);
    image->setScaleX(c.scaleX);
    image->setScaleY(100);
    scene.root->addChild(image);
    scene.app.runFrames(1);
    const rt::SurfacePtr picture = scene.app.capture();
    for (const auto& [x, colour] : c.shown) EXPECT_EQ(pixelAt(*picture, x, 50), colour) << c.what << " at x " << x;
}

// Texels 100 pixels wide, except where said.
INSTANTIATE_TEST_SUITE_P(
    Cases, PainterCut,
    testing::Values(CutCase{"past the left edge", -130, 100, {{20, GREEN}, {120, BLUE}, {220, WHITE}, {290, BLACK}}},
                    CutCase{"only its last texel left", -330, 100, {{0, WHITE}, {20, WHITE}, {80, BLACK}}},
                    CutCase{"past the right edge", 10, 100, {{5, BLACK}, {60, RED}, {160, GREEN}, {260, BLUE}}},
                    CutCase{"texels 250 wide, past both edges", -525, 250, {{100, BLUE}}}),
    [](const testing::TestParamInfo<CutCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (ch == ' ' || ch == ',') ch = '_';
        }
        return name;
    });

TEST(Painter, WhatLiesWhollyOutsideIsNotSentToTheRenderer) {
    gputest::EngineScene scene;
    for (double x : {-50.0, 400.0}) {
        auto image = std::make_shared<gpu::Image>(solid(20, 20, RED));
        image->setX(x);
        scene.root->addChild(image);
    }
    scene.app.runFrames(1);
    EXPECT_EQ(scene.engine.painter().drawCalls(), 0);
}

// Beneath a still, opaque, filtered picture that covers the whole stage, as the game-over
// backdrop does, nothing needs drawing: the picture is the same without it.
class Cover : public testing::Test {
protected:
    Cover() {
        for (Uint32 colour : {RED, GREEN}) {
            auto beneath = std::make_shared<gpu::Image>(solid(40, 40, colour));
            beneath->setX(colour == RED ? 10 : 100);
            scene.root->addChild(beneath);
        }
        backdrop->addChild(std::make_shared<gpu::Image>(solid(307, 512, 0xFF336699)));
        auto grey = std::make_shared<gpu::ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        backdrop->setFilter(grey);
        scene.root->addChild(backdrop);
        scene.root->addChild(above);
        above->setY(300);
    }
    int drawCallsOfAFrame() {
        scene.app.runFrames(1);
        return scene.engine.painter().drawCalls();
    }
    gputest::EngineScene scene;
    std::shared_ptr<gpu::Sprite> backdrop = std::make_shared<gpu::Sprite>();
    std::shared_ptr<gpu::Image> above = std::make_shared<gpu::Image>(solid(30, 30, BLUE));
};

TEST_F(Cover, WhatItHidesIsLeftOutFromItsFirstFrame) {
    // Its picture and what is above it (the backdrop is greyed when the frame is looked at for
    // whether it needs clearing, before it is drawn).
    EXPECT_EQ(drawCallsOfAFrame(), 2);
    EXPECT_EQ(drawCallsOfAFrame(), 2);
    const rt::SurfacePtr picture = scene.app.capture();
    const Uint32 grey = pixelAt(*picture, 20, 20);
    EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
    EXPECT_EQ(pixelAt(*picture, 110, 20), grey);
    EXPECT_EQ(pixelAt(*picture, 10, 310), BLUE);
    // Zoomed in, as the game-over backdrop is, it still covers everything.
    backdrop->setScale(2.5);
    backdrop->setX(-200);
    EXPECT_EQ(drawCallsOfAFrame(), 2);
}

TEST_F(Cover, WhatShowsThroughOrBesideItIsStillDrawn) {
    drawCallsOfAFrame();
    backdrop->setAlpha(0.5);
    EXPECT_EQ(drawCallsOfAFrame(), 4) << "translucent";
    backdrop->setAlpha(1);
    backdrop->setX(100);
    EXPECT_EQ(drawCallsOfAFrame(), 4) << "moved aside";
    EXPECT_EQ(pixelAt(*scene.app.capture(), 20, 20), RED);
    backdrop->setX(0);
    backdrop->setRotation(0.01);
    EXPECT_EQ(drawCallsOfAFrame(), 4) << "turned";
}

// Covered, the picture is not cleared before it is drawn; where it is covered no more, nothing
// of it stays behind: beside a view made smaller, and once it is taken away.
TEST_F(Cover, WhereItCoversNoMoreNothingOfItStays) {
    auto greyAt = [&](int x, int y) {
        drawCallsOfAFrame();
        const Uint32 p = pixelAt(*scene.app.capture(), x, y);
        return p != 0xFF000000u && ((p >> 16) & 0xFF) == (p & 0xFF);
    };
    ASSERT_TRUE(greyAt(200, 400));
    scene.engine.setViewPort({0, 0, 150, 250});
    drawCallsOfAFrame();
    EXPECT_EQ(pixelAt(*scene.app.capture(), 200, 400), 0xFF000000u) << "beside the smaller view";
    scene.engine.setViewPort({0, 0, 307, 512});
    ASSERT_TRUE(greyAt(200, 100));
    scene.root->removeChild(backdrop.get());
    drawCallsOfAFrame();
    EXPECT_EQ(pixelAt(*scene.app.capture(), 200, 100), 0xFF000000u) << "taken away";
}

TEST_F(Cover, APictureWithTransparentPixelsHidesNothing) {
    backdrop->addChild(std::make_shared<gpu::Image>(solid(5, 5, 0x80FFFFFF)));
    drawCallsOfAFrame();
    EXPECT_EQ(drawCallsOfAFrame(), 4);
}

// The stage's bitmap is opaque, also where translucent content was blended over the white.
TEST(PainterBitmap, TheStageBitmapIsOpaqueEverywhere) {
    gputest::EngineScene scene;
    auto faint = std::make_shared<gpu::Image>(solid(7, 7, 0xFC336699));
    faint->setScale(3.3);
    faint->setAlpha(0.97);
    scene.root->addChild(faint);
    const rt::SurfacePtr bitmap = scene.engine.drawToBitmap(40, 40);
    for (int y = 0; y < bitmap->h; ++y) {
        for (int x = 0; x < bitmap->w; ++x) ASSERT_EQ(pixelAt(*bitmap, x, y) >> 24, 0xFFu) << x << ", " << y;
    }
}

} // namespace
