#include "Main.hpp"
#include "ServicesSteps.hpp"
#include "activities/Game.hpp"
#include "core/ScoreTemp.hpp"
#include "elements/ScoreButton.hpp"
#include "extension/GameServicesFactory.hpp"
#include "gpu/Engine.hpp"
#include "extension/LocalGameServices.hpp"
#include "extension/PlayerProfile.hpp"
#include "support/Pixels.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using game::Main;
using game::ScoreTemp;
using testsupport::GameFixture;

GameFixture::Options localServices() {
    GameFixture::Options options;
    options.services = [] { return ext::makeGameServices("local"); };
    options.drawFrames = false;
    return options;
}

ext::LocalGameServices& local() { return dynamic_cast<ext::LocalGameServices&>(ext::GameServices::instance()); }

void untilSignedIn(GameFixture& fixture) {
    ASSERT_TRUE(fixture.framesUntil([] { return Main::googlePlayGameServicesEnabled; }, 10));
    fixture.frames(1); // the player's score, asked for at the sign-in
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The score the local leaderboard screen shows, opened through the score button.
std::string leaderboardShown(GameFixture& fixture) {
    fixture.tap(*fixture.game().scoreButtonControl());
    EXPECT_TRUE(local().leaderboardScreen().isOpen());
    return local().leaderboardScreen().scoreLine().text();
}

void screenshot(GameFixture& fixture, const std::string& name) {
    if (const char* folder = std::getenv("QUILL_SCREENSHOTS")) fixture.app().screenshot(fs::path(folder) / name);
}

TEST(LocalServices, ANewBestReachesTheProfileAndTheNextRunTakesItAtSignIn) {
    std::string profile;
    int best = 0;
    {
        GameFixture fixture(localServices());
        untilSignedIn(fixture);
        EXPECT_EQ(leaderboardShown(fixture), ext::LeaderboardOverlay::NO_SCORE);
        fixture.key(SDLK_ESCAPE);
        fixture.startRound();
        fixture.loseRound();
        best = ScoreTemp::BEST_SCORE;
        ASSERT_GT(best, 0);
        servicestest::backToMenu(fixture);
        EXPECT_EQ(leaderboardShown(fixture), std::to_string(best));
        profile = contentOf(local().profile().file().path());
        EXPECT_NE(profile.find("\"best\": " + std::to_string(best)), std::string::npos) << profile;
    }
    // A new run on the same storage, with a fresh cache: no best-score file.
    GameFixture::Options again = localServices();
    again.beforeBoot = [&](testsupport::Headless& app) {
        fs::create_directories(app.storageDirectory());
        std::ofstream(app.storageDirectory() / ext::PlayerProfile::FILE_NAME, std::ios::binary) << profile;
    };
    GameFixture fixture(again);
    untilSignedIn(fixture);
    EXPECT_EQ(ScoreTemp::BEST_SCORE, best);
    EXPECT_EQ(leaderboardShown(fixture), std::to_string(best));
    EXPECT_EQ(contentOf(local().profile().file().path()), profile); // nothing sent back
}

// Whether a colour of the banner's own picture lies within a pixel of (x, y) of it: the
// renderer may place the picture's pixels half a pixel off.
bool nearBannerColour(const SDL_Surface& own, int x, int y, std::uint32_t colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = std::clamp(x + dx, 0, own.w - 1);
            const int py = std::clamp(y + dy, 0, own.h - 1);
            if (testsupport::sameColour(testsupport::pixelAt(own, px, py), colour, 8)) return true;
        }
    }
    return false;
}

// The share of points over the banner's box where the picture shows the banner's own pixels.
double bannerShare(GameFixture& fixture) {
    const ext::HouseBanner& banner = local().banner();
    const rt::SurfacePtr picture = fixture.app().capture();
    const rt::SurfacePtr own(SDL_ConvertSurfaceFormat(banner.picture().bitmapData(), SDL_PIXELFORMAT_ARGB8888, 0));
    const rt::Rectangle box = banner.picture().getBounds(nullptr);
    int points = 0;
    int same = 0;
    for (int i = 0; i < 24; ++i) {
        for (int j = 0; j < 8; ++j) {
            const int x = static_cast<int>(box.x + box.width * (i + 0.5) / 24);
            const int y = static_cast<int>(box.y + box.height * (j + 0.5) / 8);
            if (x < 0 || x >= picture->w || y < 0 || y >= picture->h) continue;
            const int ownX = static_cast<int>((x + 0.5 - box.x) * own->w / box.width);
            const int ownY = static_cast<int>((y + 0.5 - box.y) * own->h / box.height);
            ++points;
            same += nearBannerColour(*own, ownX, ownY, testsupport::pixelAt(*picture, x, y));
        }
    }
    return points ? static_cast<double>(same) / points : 0;
}

TEST(LocalServices, TheBannerShowsOnTheMainAndGameOverScreensAndNotInPlay) {
    GameFixture fixture(localServices());
    untilSignedIn(fixture);
    EXPECT_FALSE(local().isBannerShown());
    fixture.advance(ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS + 50);
    ASSERT_TRUE(local().banner().isLoaded());
    EXPECT_TRUE(local().isBannerShown());
    EXPECT_GT(bannerShare(fixture), 0.95);
    screenshot(fixture, "services_main.png");

    fixture.startRound();
    fixture.frames(60);
    EXPECT_FALSE(local().isBannerShown());
    EXPECT_LT(bannerShare(fixture), 0.5);
    screenshot(fixture, "services_play.png");

    fixture.loseRound();
    EXPECT_TRUE(local().isBannerShown());
    EXPECT_GT(bannerShare(fixture), 0.95);
    screenshot(fixture, "services_game_over.png");

    servicestest::backToMenu(fixture);
    EXPECT_TRUE(local().isBannerShown());
    leaderboardShown(fixture);
    // The leaderboard screen is over everything, the banner too.
    const rt::Stage& stage = fixture.app().stage();
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1).get(), &local().leaderboardScreen());
    EXPECT_LT(bannerShare(fixture), 0.5);
    screenshot(fixture, "services_leaderboard.png");
}

// In windows of other proportions the banner and the leaderboard follow the letterboxed game:
// scaled as its picture is, and placed in it as at the game's own proportions, so that neither
// runs past the game's picture more than it does there.
TEST(LocalServices, TheBannerAndTheLeaderboardFollowTheLetterboxedGame) {
    const struct {
        int width;
        int height;
    } windows[] = {{307, 512}, {400, 900}, {800, 400}};
    for (const auto& window : windows) {
        const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        SCOPED_TRACE(size);
        GameFixture::Options options = localServices();
        options.drawFrames = true;
        GameFixture fixture(options);
        fixture.runtime().resizeStage(window.width, window.height);
        untilSignedIn(fixture);
        fixture.advance(ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS + 50);
        ASSERT_TRUE(local().isBannerShown());
        const rt::Rectangle view = fixture.main().displayFramework().viewPort();
        const double scale = view.height / 512;

        const rt::Rectangle banner = local().banner().picture().getBounds(nullptr);
        EXPECT_NEAR(banner.width, 320 * scale, 1e-9);
        EXPECT_NEAR(banner.bottom(), view.bottom(), 0.5);
        EXPECT_NEAR(banner.x + banner.width / 2, view.x + view.width / 2, 1);
        // As at the game's proportions, the 320-point banner overhangs the 307-point game by
        // 6.5 points a side.
        EXPECT_GE(banner.x, view.x - 7.5 * scale);
        EXPECT_GT(bannerShare(fixture), 0.95);
        screenshot(fixture, "banner_" + size + ".png");

        fixture.tap(*fixture.game().scoreButtonControl());
        ASSERT_TRUE(local().leaderboardScreen().isOpen());
        const rt::Rectangle panel = local().leaderboardScreen().panel().getBounds(nullptr);
        EXPECT_NEAR(panel.width, 250 * scale, 3 * scale);
        EXPECT_GE(panel.x, view.x);
        EXPECT_LE(panel.right(), view.right());
        EXPECT_NEAR(panel.y + panel.height / 2, view.y + view.height / 2, 1);
        screenshot(fixture, "leaderboard_" + size + ".png");
    }
}

} // namespace
