#include "BrowserScene.hpp"
#include "runtime/WebErrorPage.hpp"
#include "support/PictureChecks.hpp"
#include "support/TempDir.hpp"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using browsertest::BrowserScene;
using browsertest::SERVED;
using browsertest::WIDTH;
using testsupport::colourAt;
using testsupport::savedPicture;

// The site's colours (site/style.css) and the toolbar's (the module).
constexpr std::uint32_t HEADER = 0x2A5D94;
constexpr std::uint32_t MENU = 0x1F4874;
constexpr std::uint32_t PAGE = 0xEEF4FA;
constexpr std::uint32_t TABLE_HEAD = 0xDCE8F4;
constexpr std::uint32_t BAR_TOP = 0xF7F9FB;
constexpr std::uint32_t FIELD = 0xFFFFFF;
constexpr std::uint32_t TEXT = 0x1D2A36;
constexpr std::uint32_t BUSY = 0x1F62AE;

// The toolbar at the top: its light bar, the address field's white box holding the address's
// dark letters from its start, and the busy sign's blue dots right of it only while a page is
// on its way.
void expectToolbar(const SDL_Surface& picture, bool busy) {
    EXPECT_TRUE(colourAt(picture, 2, 1, BAR_TOP, 6)) << "the bar's top";
    EXPECT_TRUE(colourAt(picture, 330, 26, FIELD, 6)) << "inside the address field";
    EXPECT_GT(testsupport::countColour(picture, {190, 9, 140, 18}, TEXT, 90), 40) << "the address";
    const int dots = testsupport::countColour(picture, {332, 0, 22, 19}, BUSY, 40);
    if (busy) {
        EXPECT_GT(dots, 10) << "the busy sign";
    } else {
        EXPECT_EQ(dots, 0) << "no busy sign";
    }
}

// The same picture at a grid of points across the page below the toolbar.
void expectSamePage(const SDL_Surface& picture, const SDL_Surface& earlier) {
    int differing = 0;
    for (int y = 40; y < picture.h; y += 16)
        for (int x = 2; x < picture.w; x += 16)
            differing += !testsupport::sameColour(testsupport::pixelAt(picture, x, y), testsupport::pixelAt(earlier, x, y), 2);
    EXPECT_EQ(differing, 0);
}

// A walk through the project's site as a user takes it: the home page, a link to the game's
// page, back and forward again, a reload under way, and an address that names no page.
TEST(BrowserPictures, HomeALinkBackAndForwardAReloadAndAMissingPage) {
    BrowserScene scene;
    const std::string game = scene.server.url("/site/game.html");
    scene.browser->initBrowser();
    scene.settle();
    const rt::SurfacePtr home = savedPicture(scene.app, "browser-home.png");
    expectToolbar(*home, false);
    EXPECT_TRUE(colourAt(*home, 10, 40, HEADER)) << "the page's header right below the bar";
    EXPECT_TRUE(colourAt(*home, 400, 75, HEADER)) << "across the stage";
    EXPECT_TRUE(colourAt(*home, 470, 110, MENU)) << "the menu";
    EXPECT_TRUE(colourAt(*home, 5, 400, PAGE)) << "the page's own background";
    EXPECT_EQ(testsupport::countColour(*home, {20, 145, 430, 130}, PAGE, 4), 0) << "the banner picture covers its box";

    scene.tapLink(game);
    scene.settle();
    const rt::SurfacePtr followed = savedPicture(scene.app, "browser-link.png");
    expectToolbar(*followed, false);
    EXPECT_EQ(scene.addressField().text(), game);
    const rt::Rectangle tableHead{16, 197, 238, 20};
    EXPECT_GT(testsupport::countColour(*followed, tableHead, TABLE_HEAD, 4), 3000) << "the score table's head";
    EXPECT_LT(testsupport::countColour(*home, tableHead, TABLE_HEAD, 4), 50) << "not on the home page";

    scene.press("back");
    scene.settle();
    {
        SCOPED_TRACE("back");
        expectSamePage(*savedPicture(scene.app, "browser-back.png"), *home);
    }
    scene.press("next");
    scene.settle();
    {
        SCOPED_TRACE("forward");
        expectSamePage(*savedPicture(scene.app, "browser-forward.png"), *followed);
    }

    // The reload held halfway: the page stays while the busy sign shows.
    const std::string markup = testsupport::readFile(SERVED / "site/game.html");
    scene.server.hold("/site/game.html", markup, markup.size() / 2);
    scene.press("update");
    scene.app.runFrames(2);
    const rt::SurfacePtr reloading = savedPicture(scene.app, "browser-reload.png");
    expectToolbar(*reloading, true);
    expectSamePage(*reloading, *followed);
    scene.server.release("/site/game.html");
    scene.settle();

    const std::string missing = scene.server.url("/site/none.html");
    scene.addressField().setText(missing);
    scene.app.tap(250, 17);
    scene.app.key(SDLK_RETURN);
    scene.settle();
    const rt::SurfacePtr error = savedPicture(scene.app, "browser-missing.png");
    expectToolbar(*error, false);
    EXPECT_EQ(scene.browser->html()->title(), rt::WebErrorPage::TITLE);
    EXPECT_NE(scene.browser->html()->text().find("none.html"), std::string::npos) << scene.browser->html()->text();
    EXPECT_FALSE(colourAt(*error, 10, 40, HEADER)) << "none of the site's look";
    EXPECT_GT(testsupport::inkBounds(*error, {0, 40, double(WIDTH), 200}, 0xFFFFFF).height, 10) << "its words";
}

} // namespace
