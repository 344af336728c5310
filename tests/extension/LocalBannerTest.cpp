/*
 * Drives the banner of the local game services in a headless runtime, from set-up and delayed load
 * to showing, placing, hiding and failed loads. Each test builds a World, lets time pass with
 * advance or turn, and reads the outcome from the answer log, the stage's children, the banner's
 * bounds and captured pixels. The calls build on each other: initBanner, then loadBanner, then a
 * wait for the delay, then showBanner. A show that comes before the load has finished has no
 * effect.
 */
#include "extension/LocalGameServices.hpp"
#include "support/AnswerLog.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The colour of the game layer, so a captured pixel that differs from it was painted by something
// on top.
constexpr std::uint32_t SKY = 0x76cfe6;

// Only the failure tests pass a directory, to run on an application folder whose picture is
// missing or too large.
testsupport::Headless::Options at(double scale, fs::path applicationDirectory = {}) {
    testsupport::Headless::Options options;
    options.scale = scale;
    options.applicationDirectory = std::move(applicationDirectory);
    return options;
}

// The local services over a plain layer that stands for the game.
struct World {
    explicit World(const testsupport::Headless::Options& options = at(1)) : app(options) {}

    // Waits 10 ms past the default delay, so the answer is in the log on return; after
    // setBannerDelay with a longer delay that would not hold. A further call sets the banner up
    // afresh with the new options.
    void loadBanner(const ext::BannerOptions& options = {}) {
        services.initBanner(options);
        services.loadBanner();
        app.advance(ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS + 10);
    }
    rt::Rectangle bannerBounds() const { return services.banner().picture().getBounds(nullptr); }

    // Construction follows this order and destruction reverses it: the game layer needs the app's
    // runtime and the log needs the services, so the app stays first and the log last.
    testsupport::Headless app;
    testsupport::RecordingLayer game{app.runtime(), SKY};
    ext::LocalGameServices services;
    testsupport::AnswerLog log{services};
};

TEST(LocalBanner, LoadsAfterItsDelayAndNotBefore) {
    for (double delay : {ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS, 300.0}) {
        SCOPED_TRACE(delay);
        World world;
        // The default goes through untouched, so the first round also checks the delay that
        // applies when none is set.
        if (delay != ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS) world.services.setBannerDelay(delay);
        world.services.initBanner({});
        world.services.loadBanner();
        // Looks 5 ms before and 5 ms after the delay: for 300 that is at 295, with no answer yet,
        // and at 305, with exactly one.
        world.app.advance(delay - 5);
        EXPECT_TRUE(world.log.ads().empty());
        EXPECT_FALSE(world.services.banner().isLoaded());
        world.app.advance(10);
        ASSERT_EQ(world.log.ads().size(), 1u);
        EXPECT_EQ(world.log.ads()[0].responseCode, ext::AdsResponse::BANNER_LOADED);
        EXPECT_EQ(world.log.ads()[0].errorCode, ext::AdError::NONE);
        EXPECT_FALSE(world.services.isBannerShown()); // loading does not show it
    }
}

TEST(LocalBanner, ShowsAtTheBottomCentreScaledWithTheWindow) {
    for (double scale : {1.0, 2.0, 0.75}) {
        SCOPED_TRACE(scale);
        World world(at(scale));
        world.loadBanner();
        world.services.showBanner();
        ASSERT_TRUE(world.services.isBannerShown());
        const rt::Stage& stage = world.app.stage();
        // The last child is drawn last, so this places the banner above everything else on the
        // stage.
        EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1).get(), &world.services.banner().picture());
        const rt::Rectangle b = world.bannerBounds();
        // The size is 320 by 100 at scale 1, so 240 by 75 at 0.75.
        EXPECT_NEAR(b.width, 320 * scale, 1e-9);
        EXPECT_NEAR(b.height, 100 * scale, 1e-9);
        EXPECT_NEAR(b.bottom(), stage.stageHeight(), 1e-9);
        // Allows one pixel because the banner sits on whole pixels: in a window 307 wide the exact
        // x would be (307 - 320) / 2 = -6.5.
        EXPECT_NEAR(b.x + b.width / 2, stage.stageWidth() / 2.0, 1);

        const rt::SurfacePtr picture = world.app.capture();
        const int middle = stage.stageWidth() / 2;
        // Two pixels above the banner the game must still show, which proves that the picture does
        // not spill over its bounds.
        const int above = static_cast<int>(b.top()) - 2;
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*picture, middle, above), SKY));
        // Walks down the banner's middle column. More than half of the rows must differ from the
        // sky, over 50 of 100 at scale 1, so a few sky-coloured pixels in the picture do no harm.
        int painted = 0;
        for (int y = static_cast<int>(b.top()); y < stage.stageHeight(); ++y) {
            painted += !testsupport::sameColour(testsupport::pixelAt(*picture, middle, y), SKY);
        }
        EXPECT_GT(painted, b.height / 2);
        // Pictures are written only when the variable names a folder; scale 0.75 gives
        // house_banner_75.png.
        if (const char* folder = std::getenv("QUILL_SCREENSHOTS")) {
            world.app.screenshot(fs::path(folder) / ("house_banner_" + std::to_string(int(scale * 100)) + ".png"));
        }
    }
}

TEST(LocalBanner, FollowsTheWindowWhenItsSizeChanges) {
    World world;
    world.loadBanner();
    world.services.showBanner();
    // The scale follows the height: 400 / 512 = 0.78125, which makes the banner 250 wide and about
    // 78 high, centred on x = 300.
    world.app.runtime().resizeStage(600, 400);
    const rt::Rectangle b = world.bannerBounds();
    EXPECT_NEAR(b.width, 320 * 400 / 512.0, 1e-9);
    EXPECT_NEAR(b.bottom(), 400, 0.5); // placed on whole pixels
    EXPECT_NEAR(b.x + b.width / 2, 300, 1);
    // The banner now reaches from about y = 322 down to 400, so this point lies on it.
    EXPECT_FALSE(testsupport::sameColour(testsupport::pixelAt(*world.app.capture(), 300, 380), SKY));
}

struct PlacementCase {
    ext::BannerSize size;
    ext::BannerPosition position;
    rt::Rectangle bounds; // on the 307 by 512 window
};

TEST(LocalBanner, FitsItsPictureInTheBoxOfItsSizeAtItsPosition) {
    // The picture keeps its 320 to 100 shape inside the box. A height of 50 limits BANNER to 160
    // by 50, and a width of 300 limits MEDIUM_RECTANGLE to 300 by 93.75. Offsets come from the
    // window: 307 - 320 = -13 at the right, 512 - 100 = 412 at the bottom.
    const PlacementCase cases[] = {
        {ext::BannerSize::LARGE_BANNER, ext::BannerPosition::TOP_LEFT, {0, 0, 320, 100}},
        {ext::BannerSize::LARGE_BANNER, ext::BannerPosition::BOTTOM_RIGHT, {-13, 412, 320, 100}},
        {ext::BannerSize::BANNER, ext::BannerPosition::TOP_CENTER, {-6 + 80, 0, 160, 50}},
        {ext::BannerSize::MEDIUM_RECTANGLE, ext::BannerPosition::CENTER, {4, 209, 300, 93.75}},
    };
    World world;
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        ext::BannerOptions options;
        options.size = c.size;
        options.position = c.position;
        // One World serves all cases, so from the second on this replaces a banner that is still
        // shown.
        world.loadBanner(options);
        world.services.showBanner();
        const rt::Rectangle b = world.bannerBounds();
        EXPECT_NEAR(b.x, c.bounds.x, 1);
        EXPECT_NEAR(b.y, c.bounds.y, 1);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-9);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-9);
    }
}

TEST(LocalBanner, HidesAndWhileShownTakesTheTouchesOnIt) {
    World world;
    world.loadBanner();
    world.services.showBanner();
    const rt::Rectangle b = world.bannerBounds();
    world.app.tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(world.game.received().empty());
    world.app.tap(150, 100);
    // A tap reaches the game as two events, and the list keeps growing, hence four after the
    // second tap that gets through.
    EXPECT_EQ(world.game.received().size(), 2u);

    world.services.hideBanner();
    EXPECT_FALSE(world.services.isBannerShown());
    // The game layer is not counted among the stage's children, so zero means that the banner has
    // been taken off.
    EXPECT_EQ(world.app.stage().numChildren(), 0);
    world.app.tap(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(world.game.received().size(), 4u);
    world.services.hideBanner(); // hiding twice is harmless
    world.services.showBanner();
    EXPECT_TRUE(world.services.isBannerShown());
}

TEST(LocalBanner, IsNeverShownBeforeItLoadsAndASecondSetUpDropsIt) {
    World world;
    // Shows before set-up, after set-up and during the load must all be without effect.
    world.services.showBanner();
    world.services.initBanner({});
    world.services.showBanner();
    world.services.loadBanner();
    world.services.showBanner();
    EXPECT_FALSE(world.services.isBannerShown());
    world.app.advance(2000);
    world.services.showBanner();
    EXPECT_TRUE(world.services.isBannerShown());

    // Setting up again removes the shown banner and forgets its picture, so a show needs a new
    // load first.
    world.services.initBanner({});
    EXPECT_FALSE(world.services.isBannerShown());
    EXPECT_FALSE(world.services.banner().isLoaded());
    world.services.showBanner();
    EXPECT_FALSE(world.services.isBannerShown());
}

TEST(LocalBanner, ALoadThatCannotSucceedAnswersFailedToLoad) {
    testsupport::TempDir bare;
    // With only application.xml copied, the application can start but finds no banner picture.
    fs::copy_file(fs::path(QUILL_TEST_APP_DIR) / "application.xml", bare.path() / "application.xml");
    World world(at(1, bare.path()));
    world.services.loadBanner(); // not set up
    // A request without set-up is answered within one turn, without the load delay.
    world.app.turn();
    ASSERT_EQ(world.log.ads().size(), 1u);
    EXPECT_EQ(world.log.ads()[0].errorCode, ext::AdError::INVALID_REQUEST);

    // Starts after the first failure, so the count below covers the missing picture alone.
    testsupport::TraceCapture trace;
    world.loadBanner(); // set up, but the picture is missing
    ASSERT_EQ(world.log.ads().size(), 2u);
    EXPECT_EQ(world.log.ads()[1].responseCode, ext::AdsResponse::BANNER_FAILED_TO_LOAD);
    EXPECT_EQ(world.log.ads()[1].errorCode, ext::AdError::INTERNAL_ERROR);
    EXPECT_EQ(trace.count(ext::HouseBanner::FILE_NAME), 1);
    world.services.showBanner();
    EXPECT_FALSE(world.services.isBannerShown());
}

// A picture that would take 100 MB once decoded is refused from its header, before decoding.
TEST(LocalBanner, APictureOfTooManyPixelsIsRefused) {
    testsupport::TempDir app;
    fs::copy_file(fs::path(QUILL_TEST_APP_DIR) / "application.xml", app.path() / "application.xml");
    {
        // One byte per pixel keeps this surface at 25 MB, while four bytes per pixel would make it
        // 100 MB. The block ends before the World starts, so the surface is not held during the
        // test.
        rt::SurfacePtr huge(SDL_CreateRGBSurfaceWithFormat(0, 5000, 5000, 8, SDL_PIXELFORMAT_INDEX8));
        ASSERT_NE(huge, nullptr);
        ASSERT_EQ(IMG_SavePNG(huge.get(), (app.path() / ext::HouseBanner::FILE_NAME).c_str()), 0);
    }
    World world(at(1, app.path()));
    testsupport::TraceCapture trace;
    world.loadBanner();
    ASSERT_EQ(world.log.ads().size(), 1u);
    EXPECT_EQ(world.log.ads()[0].responseCode, ext::AdsResponse::BANNER_FAILED_TO_LOAD);
    // The log line gives the measured size, which shows that the refusal came from the pixel count
    // and not from a missing file.
    EXPECT_EQ(trace.count("is 5000 by 5000 pixels"), 1);
    EXPECT_FALSE(world.services.banner().isLoaded());
}

} // namespace
