/*
 * Opens the leaderboard screen of the local game services over a recording game layer and checks
 * what it shows, what it covers and how it closes. The fixture signs in first, because
 * showLeaderboard opens nothing without it. Taps and keys go in through the headless app, and the
 * layer's list of received events tells whether any got past the screen. Ways of closing are a
 * parameterised suite, and layout is tested apart from the fixture because it needs its own window
 * scales.
 */
#include "extension/LocalGameServices.hpp"
#include "runtime/TextRasterizer.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t SKY = 0x76cfe6;
const std::string BOARD = "board";

// Takes the middle of the bounds in stage coordinates, which is what tap expects.
rt::Point centre(const rt::DisplayObject& object) {
    const rt::Rectangle b = object.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// The local services, signed in, over a plain layer that stands for the game.
class LocalLeaderboard : public ::testing::Test {
protected:
    LocalLeaderboard() { services.signIn(); }

    void show() { services.showLeaderboard(BOARD); }
    const ext::LeaderboardOverlay& screen() const { return services.leaderboardScreen(); }
    void tap(rt::Point p) { app.tap(p.x, p.y); }

    // The layer is built on the app's runtime, so the app has to come first and go last.
    testsupport::Headless app;
    testsupport::RecordingLayer game{app.runtime(), SKY};
    ext::LocalGameServices services;
};

TEST_F(LocalLeaderboard, ShowsThisDevicesBestOnTopOfEverything) {
    services.reportScore(BOARD, 1234);
    // A higher score on another board must not turn up on this one.
    services.reportScore("other board", 99999);
    show();
    ASSERT_TRUE(screen().isOpen());
    EXPECT_EQ(app.stage().getChildAt(app.stage().numChildren() - 1).get(), &screen());
    EXPECT_EQ(screen().scoreLine().text(), "1234");
    EXPECT_TRUE(rt::TextRasterizer::shared().hasFont(ext::LeaderboardOverlay::FONT));

    const rt::SurfacePtr picture = app.capture();
    const rt::Point middle = centre(screen().panel());
    EXPECT_FALSE(testsupport::sameColour(testsupport::pixelAt(*picture, int(middle.x), int(middle.y)), SKY));
    // Outside the panel the game shows through the dimmed backdrop.
    const std::uint32_t dimmed = testsupport::pixelAt(*picture, 5, 5);
    // The lowest byte is blue, 0xE6 or 230 in the sky. A value from 1 to 229 shows a backdrop that
    // darkens the game without hiding it.
    EXPECT_FALSE(testsupport::sameColour(dimmed, SKY));
    EXPECT_LT(dimmed & 0xFF, SKY & 0xFF);
    EXPECT_GT(dimmed & 0xFF, 0u);
    if (const char* folder = std::getenv("QUILL_SCREENSHOTS")) {
        app.screenshot(std::filesystem::path(folder) / "leaderboard.png");
    }
}

TEST_F(LocalLeaderboard, StaysOverTheBannerShownAfterIt) {
    services.initBanner({});
    services.loadBanner();
    app.advance(ext::LocalGameServices::DEFAULT_BANNER_DELAY_MS + 10);
    show();
    // The banner is added while the leaderboard is open and has to go in beneath it, not simply on
    // top as the newest child.
    services.showBanner();
    ASSERT_TRUE(services.isBannerShown());
    EXPECT_EQ(app.stage().getChildAt(app.stage().numChildren() - 1).get(), &screen());
}

TEST_F(LocalLeaderboard, SaysSoWhenThereIsNoScoreAndShowsNothingBeforeSignIn) {
    show();
    EXPECT_EQ(screen().scoreLine().text(), ext::LeaderboardOverlay::NO_SCORE);

    // A second set of services that never signs in, since the fixture's own already has.
    ext::LocalGameServices signedOut;
    signedOut.showLeaderboard(BOARD);
    EXPECT_FALSE(signedOut.leaderboardScreen().isOpen());
}

TEST_F(LocalLeaderboard, TakesEveryTouchAndStaysOpenForTouchesOnThePanel) {
    show();
    const rt::Rectangle panel = screen().panel().getBounds(nullptr);
    // The middle, a spot 4 pixels in from the left edge, and the score text, so that neither the
    // rim nor a child of the panel counts as outside.
    for (rt::Point p : {centre(screen().panel()), rt::Point{panel.x + 4, panel.y + 30}, centre(screen().scoreLine())}) {
        tap(p);
        EXPECT_TRUE(screen().isOpen()) << p.x << "," << p.y;
    }
    // A touch that begins on the panel and ends outside it must not close the screen.
    app.press(centre(screen().panel()).x, centre(screen().panel()).y);
    app.move(5, 5);
    app.release(5, 5);
    app.key(SDLK_SPACE);
    EXPECT_TRUE(screen().isOpen());
    EXPECT_TRUE(game.received().empty());
}

struct CloseCase {
    std::string name;
    std::function<void(testsupport::Headless&, const ext::LeaderboardOverlay&)> close;
};
// GoogleTest finds this by its name and signature and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class LocalLeaderboardClosing : public LocalLeaderboard, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(LocalLeaderboardClosing, ClosesWithoutTheTouchReachingTheGame) {
    show();
    GetParam().close(app, screen());
    EXPECT_FALSE(screen().isOpen());
    // The screen was the only child of the stage, so closing has to remove it and not just make it
    // invisible.
    EXPECT_EQ(app.stage().numChildren(), 0);
    EXPECT_TRUE(game.received().empty());
    // The closing touch was swallowed, but the next tap arrives, as two events.
    app.tap(150, 250);
    EXPECT_EQ(game.received().size(), 2u);
    show(); // and opens again
    EXPECT_TRUE(screen().isOpen());
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, LocalLeaderboardClosing,
    ::testing::Values(CloseCase{"TapOutside", [](auto& app, const auto&) { app.tap(10, 10); }},
                      CloseCase{"TapBelowThePanel", [](auto& app, const auto&) { app.tap(150, 500); }},
                      CloseCase{"CloseControl",
                                [](auto& app, const auto& screen) {
                                    // Asked for after the screen has opened, so the tap follows
                                    // the control wherever the layout puts it.
                                    const rt::Point p = centre(screen.closeControl());
                                    app.tap(p.x, p.y);
                                }},
                      CloseCase{"Escape", [](auto& app, const auto&) { app.key(SDLK_ESCAPE); }}),
    [](const auto& info) { return info.param.name; });

TEST(LocalLeaderboardLayout, CentresThePanelAndScalesItWithTheWindow) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        testsupport::Headless::Options options;
        options.scale = scale;
        testsupport::Headless app(options);
        ext::LocalGameServices services;
        services.signIn();
        services.showLeaderboard(BOARD);
        const auto& screen = services.leaderboardScreen();
        const rt::Rectangle panel = screen.panel().getBounds(nullptr);
        // The outline widens the bounds a little, so at scale 2 anything within 6 of 500 passes.
        EXPECT_NEAR(panel.width, 250 * scale, 3 * scale); // with its outline
        EXPECT_NEAR(panel.x + panel.width / 2, app.stage().stageWidth() / 2.0, scale);
        EXPECT_NEAR(panel.y + panel.height / 2, app.stage().stageHeight() / 2.0, scale);
        // The screen itself spans the whole stage, which lets it catch touches outside the panel
        // too.
        EXPECT_EQ(screen.getBounds(nullptr), (rt::Rectangle{0, 0, double(app.stage().stageWidth()),
                                                           double(app.stage().stageHeight())}));

        // Only the width doubles. The panel keeps its size when the height stays the same, so the
        // width measured before still gives its centre.
        app.runtime().resizeStage(app.stage().stageWidth() * 2, app.stage().stageHeight());
        EXPECT_NEAR(screen.panel().getBounds(nullptr).x + panel.width / 2, app.stage().stageWidth() / 2.0, scale);
        EXPECT_EQ(screen.getBounds(nullptr).width, app.stage().stageWidth());
    }
}

} // namespace
