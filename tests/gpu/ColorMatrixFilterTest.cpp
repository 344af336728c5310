#include "gpu/ColorMatrixFilter.hpp"
#include "gpu/EngineScene.hpp"
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/TextureData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using gputest::solid;
using Matrix = gpu::ColorMatrixFilter::Matrix;

struct Rgb {
    int r, g, b;
};

// Every call takes its own capture, which stays alive until the pixel has been read, and splits
// the 0xAARRGGBB value into components. Code that reads many pixels should capture once and use
// pixelAt, as the desaturation test does.
Rgb rgbAt(gputest::EngineScene& scene, int x, int y) {
    const Uint32 p = gputest::pixelAt(*scene.app.capture(), x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// A tolerance of 2 per component absorbs the rounding of the filter and of alpha blending, such as
// 127.5 becoming 127 or 128.
void expectRgb(const Rgb& got, const Rgb& want, const std::string& label) {
    EXPECT_NEAR(got.r, want.r, 2) << label;
    EXPECT_NEAR(got.g, want.g, 2) << label;
    EXPECT_NEAR(got.b, want.b, 2) << label;
}

// A container at (20, 30) of four 10 by 10 squares in a row: red, green, blue and a mix.
class FilterTest : public ::testing::Test {
protected:
    // Square i starts at x = 20 + 10i on the stage, so the row covers 20 to 59 across and 30 to 39
    // down. The filter is attached with its starting matrix, which leaves colours unchanged until
    // a test alters it.
    FilterTest() {
        const Uint32 colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFC08040};
        for (int i = 0; i < 4; ++i) {
            auto square = std::make_shared<gpu::Image>(solid(10, 10, colours[i]));
            square->setX(i * 10.0);
            picture->addChild(square);
        }
        picture->setX(20);
        picture->setY(30);
        scene.root->addChild(picture);
        picture->setFilter(filter);
    }
    // Samples the middle of square i, away from its edges: square(3) reads (55, 35). The offsets
    // follow a square that a test has moved.
    Rgb square(int i, double dx = 0, double dy = 0) {
        return rgbAt(scene, static_cast<int>(20 + i * 10 + 5 + dx), static_cast<int>(30 + 5 + dy));
    }

    gputest::EngineScene scene;
    std::shared_ptr<gpu::Sprite> picture = std::make_shared<gpu::Sprite>();
    std::shared_ptr<gpu::ColorMatrixFilter> filter = std::make_shared<gpu::ColorMatrixFilter>();
};

TEST_F(FilterTest, FullDesaturationMakesEveryPixelGreyByItsLuminance) {
    filter->adjustSaturation(-1);
    scene.app.runFrames(1);
    const auto shot = scene.app.capture();
    // The scan goes five pixels beyond the picture on each side, so a coloured fringe at its edges
    // would be caught as well as a wrong colour inside.
    for (int y = 25; y < 45; ++y) {
        for (int x = 15; x < 65; ++x) {
            const Uint32 p = gputest::pixelAt(*shot, x, y);
            ASSERT_EQ((p >> 16) & 0xFF, p & 0xFF) << x << "," << y;
            ASSERT_EQ((p >> 8) & 0xFF, p & 0xFF) << x << "," << y;
        }
    }
    // Each pure colour keeps its luminance weight times 255: 0.299 gives 76, 0.587 gives 150 and
    // 0.114 gives 29.
    expectRgb(square(0), {76, 76, 76}, "red");
    expectRgb(square(1), {150, 150, 150}, "green");
    expectRgb(square(2), {29, 29, 29}, "blue");
    // The three weighted parts are 57.4, 75.1 and 7.3, together 139.8, which rounds to 140.
    const int mix = static_cast<int>(std::lround(0.299 * 0xC0 + 0.587 * 0x80 + 0.114 * 0x40));
    expectRgb(square(3), {mix, mix, mix}, "mix");
}

TEST_F(FilterTest, TheMatrixMapsEachComponentWithOffsets) {
    struct Case {
        const char* name;
        Matrix matrix;
        Rgb red, mix;
    };
    // A matrix is four rows, for red, green, blue and alpha, each with four factors and then an
    // offset on the 0 to 255 scale. Inverting 0xC0 gives 255 − 192 = 63, or 0x3F. Half opacity
    // shows as halved colours because the scene behind the picture is black.
    const Case cases[] = {
        {"identity", gpu::ColorMatrixFilter::IDENTITY, {255, 0, 0}, {0xC0, 0x80, 0x40}},
        {"red and blue swapped", {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 255}, {0x40, 0x80, 0xC0}},
        {"green offset", {1, 0, 0, 0, 0, 0, 1, 0, 0, 51, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, {255, 51, 0}, {0xC0, 0x80 + 51, 0x40}},
        {"inverted", {-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0}, {0, 255, 255}, {0x3F, 0x7F, 0xBF}},
        {"half opacity", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0}, {128, 0, 0}, {0x60, 0x40, 0x20}},
    };
    for (const Case& c : cases) {
        // Setting replaces the matrix of the previous case; concat would have combined the two.
        filter->setMatrix(c.matrix);
        scene.app.runFrames(1);
        expectRgb(square(0), c.red, c.name);
        expectRgb(square(3), c.mix, c.name);
    }
}

TEST_F(FilterTest, ConcatAppliesTheNewMatrixAfterTheOldOne) {
    filter->setMatrix({0.5, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    // Order matters here: red 192 is halved to 96 and then raised to 196. The other way round it
    // would be (192 + 100) / 2 = 146, and the stored offset would be 50 instead of 100.
    filter->concat({1, 0, 0, 0, 100, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    EXPECT_DOUBLE_EQ(filter->matrix()[0], 0.5);
    EXPECT_DOUBLE_EQ(filter->matrix()[4], 100);
    scene.app.runFrames(1);
    expectRgb(square(3), {0x60 + 100, 0x80, 0x40}, "halved, then raised");
    // Saturation amounts beyond −1 count as −1; applying it twice changes nothing more.
    filter->setMatrix(gpu::ColorMatrixFilter::IDENTITY);
    filter->adjustSaturation(-3);
    const Matrix once = filter->matrix();
    filter->adjustSaturation(-1);
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(filter->matrix()[i], once[i], 1e-12) << i;
    // At full desaturation the red, green and blue rows are the same, so the three outputs are
    // equal for any input colour.
    for (int col = 0; col < 5; ++col) {
        EXPECT_DOUBLE_EQ(once[col], once[5 + col]);
        EXPECT_DOUBLE_EQ(once[col], once[10 + col]);
    }
}

TEST_F(FilterTest, TranslucentContentKeepsItsLookThroughTheFilter) {
    auto backdrop = std::make_shared<gpu::Image>(solid(60, 30, 0xFF0000FF));
    backdrop->setX(10);
    backdrop->setY(20);
    // Index 0 puts the blue backdrop behind the picture. It covers 10 to 69 across and 20 to 49
    // down, so every square has blue beneath it.
    scene.root->addChildAt(backdrop, 0);
    // Half covered inside the picture: the offscreen picture holds it with half coverage.
    picture->getChildAt(0)->setAlpha(0.5);
    scene.app.runFrames(1);
    const Rgb unfilteredRed{128, 0, 127};
    expectRgb(square(0), unfilteredRed, "identity over blue");
    filter->adjustSaturation(-1);
    scene.app.runFrames(1);
    // Only the picture turns grey, not what lies behind it. Red's luminance of 76 at half coverage
    // adds 38 to each component, and the backdrop still gives 128 of blue.
    expectRgb(square(0), {38, 38, 128 + 38}, "grey over blue");
}

TEST_F(FilterTest, AStillPictureIsFilteredOnceHoweverItIsMovedOrZoomed) {
    filter->adjustSaturation(-1);
    scene.app.runFrames(1);
    // Counted after the first frame, so the uploads of the four squares and of the first filtered
    // picture are already included.
    const int uploads = gpu::TextureData::uploadCount();
    scene.app.runFrames(10);
    picture->setX(120);
    picture->setY(200);
    picture->setScale(2);
    // Changes the opacity, yet by so little that the colours below stay within the tolerance.
    picture->setAlpha(0.999);
    scene.app.runFrames(10);
    EXPECT_EQ(gpu::TextureData::uploadCount(), uploads);
    // The kept picture lands where the moved and enlarged squares are.
    expectRgb(rgbAt(scene, 120 + 25, 200 + 10), {150, 150, 150}, "green, moved and enlarged");
    // At double size each square is 20 wide, so blue covers 160 to 179 and is sampled at 170.
    expectRgb(rgbAt(scene, 120 + 50, 200 + 10), {29, 29, 29}, "blue, moved and enlarged");
    expectRgb(rgbAt(scene, 20 + 5, 30 + 5), {0, 0, 0}, "where it was");
}

TEST_F(FilterTest, AChangeInsideOrOfTheMatrixFiltersAgain) {
    filter->adjustSaturation(-1);
    scene.app.runFrames(1);
    int uploads = gpu::TextureData::uploadCount();
    // The entries run in order on the same picture and build on each other, so the last check sees
    // all three changes together.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a child moves", [&] { picture->getChildAt(0)->setY(3); }},
        {"a child is added", [&] { picture->addChild(std::make_shared<gpu::Image>(solid(5, 5, 0xFFFFFFFF))); }},
        {"the matrix changes", [&] { filter->setMatrix(gpu::ColorMatrixFilter::IDENTITY); }},
    };
    for (const auto& c : changes) {
        c.apply();
        // Three frames but one new filtered picture: the change is filtered in one of them and the
        // result is reused in the others.
        scene.app.runFrames(3);
        // The filtered picture is a new texture; so is the added child's.
        const int expected = uploads + 1 + (std::string(c.change) == "a child is added" ? 1 : 0);
        EXPECT_EQ(gpu::TextureData::uploadCount(), expected) << c.change;
        uploads = gpu::TextureData::uploadCount();
    }
    // The first square now starts at y = 33, so the sample moves down to (25, 38). The white child
    // covers only 20 to 24 across and 30 to 34 down, and does not hide that point.
    expectRgb(square(0, 0, 3), {255, 0, 0}, "identity after the change");
}

// A sprite holding one opaque bitmap shown texel for pixel (the game-over snapshot) is filtered
// from the bitmap's own pixels; placed half a pixel off, or scaled, it is drawn and read back.
// Either way every pixel lands where it was and takes its grey.
TEST(FilterOfOneBitmap, GreysEachPixelInItsPlaceWhetherReadFromTheBitmapOrDrawn) {
    const Uint32 quadrants[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFC08040};
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect quadrant{i % 2 * 10, i / 2 * 10, 10, 10};
        SDL_FillRect(bitmap, &quadrant, quadrants[i]);
    }
    const int greys[] = {76, 150, 29, static_cast<int>(std::lround(0.299 * 0xC0 + 0.587 * 0x80 + 0.114 * 0x40))};
    const struct {
        const char* name;
        double x, y, scale;
    } placings[] = {{"texel for pixel", 40, 50, 1}, {"half a pixel off", 40.5, 50, 1}, {"doubled", 40, 50, 2}};
    for (const auto& placing : placings) {
        gputest::EngineScene scene;
        auto snapshot = std::make_shared<gpu::Sprite>();
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(bitmap, SDL_PIXELFORMAT_ARGB8888, 0);
        snapshot->addChild(std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(rt::SurfacePtr(copy), 1, true)));
        snapshot->setX(placing.x);
        snapshot->setY(placing.y);
        snapshot->setScale(placing.scale);
        auto filter = std::make_shared<gpu::ColorMatrixFilter>();
        filter->adjustSaturation(-1);
        snapshot->setFilter(filter);
        scene.root->addChild(snapshot);
        scene.app.runFrames(1);
        for (int i = 0; i < 4; ++i) {
            // Each quadrant's pixels one in from its edges, where a picture shifted by a pixel
            // would show its neighbour's grey or the black around it.
            const double size = 10 * placing.scale;
            const int left = static_cast<int>(std::ceil(placing.x + i % 2 * size)) + 1;
            const int top = static_cast<int>(std::ceil(placing.y + i / 2 * size)) + 1;
            const int right = static_cast<int>(std::floor(placing.x + (i % 2 + 1) * size)) - 2;
            const int bottom = static_cast<int>(std::floor(placing.y + (i / 2 + 1) * size)) - 2;
            for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
                expectRgb(rgbAt(scene, x, y), {greys[i], greys[i], greys[i]},
                          std::string(placing.name) + ", quadrant " + std::to_string(i) + " at " +
                              std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    SDL_FreeSurface(bitmap);
}

// An enlarged picture covering the whole stage, drawn alike frame after frame, shows the same
// pixels whether drawn or copied from a frame before; moved by three of its texels, it shows at
// its new place at once, its pixels those of before shifted (within the smoothing's rounding).
TEST(FilterOfACoveringPicture, FramesAlikeShowTheSamePixelsAndAMoveShowsAtOnce) {
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 40, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 40; ++x) {
            static_cast<Uint32*>(bitmap->pixels)[y * bitmap->pitch / 4 + x] =
                0xFF000000 | static_cast<Uint32>(x * 6) << 16 | static_cast<Uint32>(y * 4) << 8 | (x * y) % 256;
        }
    }
    gputest::EngineScene scene;
    auto backdrop = std::make_shared<gpu::Sprite>();
    backdrop->addChild(std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(rt::SurfacePtr(bitmap), 1, true)));
    backdrop->setScale(10);
    backdrop->setX(-30);
    backdrop->setY(-40);
    auto filter = std::make_shared<gpu::ColorMatrixFilter>();
    filter->adjustSaturation(-1);
    backdrop->setFilter(filter);
    scene.root->addChild(backdrop);
    scene.app.runFrames(1);
    const rt::SurfacePtr first = scene.app.capture();
    scene.app.runFrames(3);
    const rt::SurfacePtr later = scene.app.capture();
    backdrop->setX(0);
    scene.app.runFrames(1);
    const rt::SurfacePtr moved = scene.app.capture();
    std::set<Uint32> greys;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 277; ++x) {
            ASSERT_EQ(gputest::pixelAt(*later, x, y), gputest::pixelAt(*first, x, y)) << x << "," << y;
            const int was = static_cast<int>(gputest::pixelAt(*first, x, y) & 0xFF);
            ASSERT_NEAR(static_cast<int>(gputest::pixelAt(*moved, x + 30, y) & 0xFF), was, 2) << x << "," << y;
            greys.insert(gputest::pixelAt(*first, x, y));
        }
    }
    EXPECT_GT(greys.size(), 50U) << "the picture shows no gradient";
}

TEST_F(FilterTest, ThePictureIsReleasedWithTheObjectOrWhenTheFilterIsTakenOff) {
    scene.app.runFrames(1);
    EXPECT_TRUE(filter->holdsPicture());
    // Taking the filter off releases the picture at once, without waiting for a frame. Putting it
    // back needs a frame before there is a picture again.
    picture->setFilter(nullptr);
    EXPECT_FALSE(filter->holdsPicture());
    picture->setFilter(filter);
    scene.app.runFrames(1);
    EXPECT_TRUE(filter->holdsPicture());
    scene.root->removeChildren();
    // Both owners have to let go, the root and the fixture, before the object is destroyed. The
    // filter itself lives on in the fixture and can still be asked.
    picture.reset();
    EXPECT_FALSE(filter->holdsPicture());
}

} // namespace
