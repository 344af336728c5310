#include "BrowserScene.hpp"
#include "framework/events/LoadersEvent.hpp"
#include "framework/loaders/ContentLoader.hpp"
#include "runtime/LocationChangeEvent.hpp"
#include "runtime/WebErrorPage.hpp"
#include "support/RefusedPort.hpp"
#include "support/TempDir.hpp"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using browsertest::BrowserScene;
using browsertest::HEIGHT;
using browsertest::MODULE_PATH;
using browsertest::SERVED;
using browsertest::WIDTH;
using kavelin::GeneralSetup;
using kavelin::IBrowser;
using kavelin::KavelinEvent;
using kavelin::OutIDE;
using testsupport::HttpsServer;

TEST(IBrowser, OpensAtTheHomePageUnderItsToolbarLaidOutAcrossTheStage) {
    BrowserScene scene;
    int charges = 0;
    scene.browser->addEventListener(kavelin::LoadersEvent::CHARGE_COMPLETE, [&charges](rt::Event&) { ++charges; });
    scene.holdPage(GeneralSetup::INITIAL_PAGE_WEB);
    scene.browser->initBrowser();
    EXPECT_FALSE(scene.open()) << "not before its module is in";
    scene.runUntil([&] { return scene.browser->html() != nullptr; });
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(scene.open());
    EXPECT_EQ(scene.container->getChildAt(scene.container->numChildren() - 1).get(), scene.browser.get())
        << "above the object layer";
    EXPECT_TRUE(scene.busy()) << "while the page is on its way";
    EXPECT_EQ(scene.browser->parseLink(), std::nullopt);
    EXPECT_DOUBLE_EQ(scene.browser->percentLoaded(), 100);
    scene.releasePage(GeneralSetup::INITIAL_PAGE_WEB);
    scene.settle();
    rt::StageWebView& html = *scene.browser->html();
    EXPECT_EQ(html.location(), GeneralSetup::INITIAL_PAGE_WEB);
    EXPECT_EQ(html.title(), "Quillmarsh home");
    EXPECT_EQ(scene.addressField().text(), GeneralSetup::INITIAL_PAGE_WEB);
    EXPECT_EQ(scene.addressField().caretIndex(), 0) << "shown from its start";
    for (const char* path : {"/site/index.html", "/site/style.css", "/site/pictures/banner.png"}) {
        EXPECT_EQ(scene.requestsFor(path), 1u) << path << ": fetched once";
    }
    EXPECT_FALSE(scene.busy());
    EXPECT_EQ(html.viewPort(), rt::Rectangle(0, IBrowser::BAR_HEIGHT, WIDTH, HEIGHT - IBrowser::BAR_HEIGHT));
    EXPECT_EQ(html.viewport()->parent(), &scene.app.stage());

    struct Placed {
        const char* part;
        double x, y, width;
    };
    const Placed placed[] = {
        {"upBar", 0, 0, WIDTH},         {"back", 3, 1, 32},     {"next", 37, 1, 32},     {"nStop", 71, 1, 32},
        {"update", 105, 1, 32},         {"home", 139, 1, 32},   {"backLink", 184, 5, 150},
        {"link", 188, 7.4, 142},        {"browserLoader", 342, 8.4, -1}, {"close", 449, 1, 32},
    };
    for (std::size_t i = 0; i < std::size(placed); ++i) {
        const Placed& p = placed[i];
        SCOPED_TRACE(p.part);
        const std::shared_ptr<rt::DisplayObject> found = scene.part(p.part);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(scene.browser->toolbar()->getChildIndex(found.get()), static_cast<int>(i)) << "added in this order";
        EXPECT_DOUBLE_EQ(found->x(), p.x);
        EXPECT_DOUBLE_EQ(found->y(), p.y);
        if (p.width >= 0) {
            EXPECT_NEAR(found->width(), p.width, 0.5);
        }
    }
    EXPECT_DOUBLE_EQ(scene.addressField().width(), 142);
    EXPECT_EQ(scene.holder->ideBrowser, scene.browser->browser());
}

// Under 430 points the layout above leaves the field less than 100 points, under 330 nothing:
// the field then takes the room the busy sign and the close button leave, up to 100 points.
TEST(IBrowser, OnANarrowStageTheAddressFieldTakesTheRoomTheBusySignAndTheCloseButtonLeave) {
    struct Case {
        int width;
        double fieldAtLeast, fieldAtMost;
    };
    const Case cases[] = {{480, 150, 150}, {400, 100, 100}, {360, 100, 100}, {320, 60, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        BrowserScene scene(c.width, 480);
        scene.browser->initBrowser();
        scene.settle();
        const double field = scene.part("backLink")->width();
        EXPECT_GE(field, c.fieldAtLeast - 0.5);
        EXPECT_LE(field, c.fieldAtMost + 0.5);
        EXPECT_DOUBLE_EQ(scene.addressField().width(), field - 8);
        const rt::Rectangle busy = scene.part("browserLoader")->getBounds(scene.browser->toolbar().get());
        const double closeX = scene.part("close")->x();
        EXPECT_DOUBLE_EQ(closeX, c.width - 31);
        EXPECT_NEAR(scene.part("browserLoader")->x(), 184 + field + 8, 1) << "beside the field";
        EXPECT_LE(busy.right(), closeX) << "left of the close button";
        EXPECT_EQ(scene.addressField().text(), GeneralSetup::INITIAL_PAGE_WEB);
    }
}

TEST(IBrowser, TheToolbarsButtonsMoveThroughTheHistoryReloadGoHomeAndStop) {
    BrowserScene scene;
    const std::string home = GeneralSetup::INITIAL_PAGE_WEB;
    const std::string game = scene.server.url("/site/game.html");
    scene.browser->initBrowser();
    scene.settle();
    scene.tapLink(game);
    scene.settle();
    ASSERT_EQ(scene.browser->html()->location(), game);

    struct Step {
        const char* button;
        std::string location;
    };
    const Step steps[] = {{"back", home}, {"next", game}, {"update", game}, {"home", home}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        scene.holdPage(step.location);
        scene.press(step.button);
        EXPECT_TRUE(scene.busy());
        scene.releasePage(step.location);
        scene.settle();
        EXPECT_EQ(scene.browser->html()->location(), step.location);
        EXPECT_EQ(scene.addressField().text(), step.location);
        EXPECT_FALSE(scene.busy());
    }
    // With nothing ahead, forward sets nothing out and the sign stays hidden.
    scene.press("next");
    EXPECT_FALSE(scene.busy());
    EXPECT_FALSE(scene.browser->html()->loading());

    // Stop abandons the page on its way and hides the sign; the page shown stays.
    scene.server.hold("/site/slow.html", "<title>Slow</title>", 4);
    scene.addressField().setText(scene.server.url("/site/slow.html"));
    scene.app.tap(250, 17);
    scene.app.key(SDLK_RETURN);
    scene.app.runFrames(2);
    ASSERT_TRUE(scene.busy());
    scene.press("nStop");
    EXPECT_FALSE(scene.busy());
    EXPECT_FALSE(scene.browser->html()->loading());
    EXPECT_EQ(scene.browser->html()->location(), home);
    scene.server.release("/site/slow.html");
}

TEST(IBrowser, EnterInTheAddressFieldKeepsATypedSchemeAndGivesOneWithoutItHttp) {
    BrowserScene scene;
    const testsupport::RefusedPort refused;
    const std::string withScheme = scene.server.url("/site/updates.html");
    // "https://127.0.0.1:<port>/page.html" without its scheme.
    const std::string withoutScheme = refused.url("/page.html").substr(std::string("https://").size());
    scene.browser->initBrowser();
    scene.settle();

    struct Case {
        std::string typed;
        std::string loaded;
        std::string title;
        // Whether the page is held back until the busy sign has been seen; a refusal comes
        // too soon to see it.
        bool held;
    };
    const Case cases[] = {
        {withScheme, withScheme, "Updates", true},
        {"  " + withoutScheme, "http://" + withoutScheme, std::string(rt::WebErrorPage::TITLE), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> visits;
        rt::Scope listening;
        scene.browser->html()->on<rt::LocationChangeEvent>(
            rt::LocationChangeEvent::LOCATION_CHANGING,
            [&visits](rt::LocationChangeEvent& e) { visits.push_back(e.location); }, listening);
        scene.addressField().setText("");
        scene.app.tap(250, 17);
        scene.app.type(c.typed);
        EXPECT_EQ(scene.addressField().text(), c.typed);
        if (c.held) scene.holdPage(c.loaded);
        scene.app.key(SDLK_RETURN);
        EXPECT_EQ(visits, std::vector<std::string>{c.loaded});
        if (c.held) {
            EXPECT_TRUE(scene.busy());
            scene.releasePage(c.loaded);
        }
        scene.settle();
        EXPECT_EQ(scene.browser->html()->location(), c.loaded);
        EXPECT_EQ(scene.browser->html()->title(), c.title);
        EXPECT_EQ(scene.addressField().text(), c.loaded);
    }
}

TEST(IBrowser, ClosingReleasesTheWebViewAndTellsTheBrowserFirstThenTheContainer) {
    BrowserScene scene;
    scene.browser->initBrowser();
    scene.settle();
    const rt::WebViewport* viewport = scene.browser->html()->viewport();
    // The container's listeners hear it after the browser has gone from the screen.
    bool openWhenHeard = true;
    scene.container->addEventListener(KavelinEvent::ON_CLOSE_BROWSER, [&](rt::Event&) {
        openWhenHeard = scene.open() || scene.browser->html() != nullptr;
    });
    scene.press("close");
    EXPECT_EQ(scene.closes, (std::vector<std::string>{"browser", "container"}));
    EXPECT_FALSE(openWhenHeard);
    EXPECT_EQ(scene.browser->html(), nullptr);
    for (int i = 0; i < scene.app.stage().numChildren(); ++i)
        EXPECT_NE(scene.app.stage().getChildAt(i).get(), viewport);

    // Opened again with the module it has, at the address asked for.
    scene.browser->getURL(scene.server.url("/site/game.html"));
    EXPECT_TRUE(scene.open()) << "at once";
    EXPECT_EQ(scene.browser->parseLink(), scene.server.url("/site/game.html"));
    scene.settle();
    EXPECT_EQ(scene.browser->html()->title(), "The game");
    EXPECT_EQ(scene.requestsFor(MODULE_PATH), 1u);
}

TEST(IBrowser, OpeningAgainWhileOpenReleasesTheEarlierWebViewFirst) {
    BrowserScene scene;
    scene.browser->initBrowser();
    scene.settle();
    rt::Scope watching;
    bool firstReleased = false;
    // The earlier view leaves the stage when it is released: its viewport is taken off.
    scene.browser->html()->viewport()->addEventListener(
        rt::Event::REMOVED_FROM_STAGE, [&firstReleased](rt::Event&) { firstReleased = true; }, watching);
    scene.browser->initBrowser(scene.server.url("/site/game.html"));
    ASSERT_NE(scene.browser->html(), nullptr);
    EXPECT_TRUE(firstReleased);
    int viewports = 0;
    for (int i = 0; i < scene.app.stage().numChildren(); ++i)
        viewports += dynamic_cast<rt::WebViewport*>(scene.app.stage().getChildAt(i).get()) != nullptr;
    EXPECT_EQ(viewports, 1);
    scene.settle();
    EXPECT_EQ(scene.browser->html()->title(), "The game");
    EXPECT_EQ(scene.requestsFor(MODULE_PATH), 1u);
    EXPECT_TRUE(scene.closes.empty());
}

TEST(IBrowser, AModuleThatCannotBeLoadedOrLacksAPartRaisesAnErrorAndTheBrowserDoesNotOpen) {
    HttpsServer untrusted(HttpsServer::Certificate::UNTRUSTED);
    untrusted.serveFolder(SERVED);
    struct Case {
        const char* what;
        std::function<void(BrowserScene&)> arrange;
        // In the error's message, beside the module's address.
        std::string cause;
    };
    const Case cases[] = {
        {"a module that lacks a part",
         [](BrowserScene& s) {
             std::string module = testsupport::readFile(SERVED / "api/Kavelin/ide/iAppBrowser.xml");
             module.replace(module.find("name=\"nStop\""), 12, "name=\"stop\"");
             s.server.serve(MODULE_PATH, module);
         },
         "no part \"nStop\""},
        {"no module", [](BrowserScene& s) { s.server.fault(MODULE_PATH, HttpsServer::Fault::NOT_FOUND); }, "not found"},
        {"a module over plain http",
         [](BrowserScene& s) { GeneralSetup::BROWSER_DISPLAY = "http" + s.server.url(MODULE_PATH).substr(5); },
         "only https"},
        {"a server whose certificate is not trusted",
         [&untrusted](BrowserScene&) { GeneralSetup::BROWSER_DISPLAY = untrusted.url(MODULE_PATH); },
         "certificate not trusted"},
        {"a module of a gigabyte, its length unannounced",
         [](BrowserScene& s) {
             s.server.serveGenerated(MODULE_PATH, "<module format=\"1\">", std::uint64_t{1} << 30,
                                     HttpsServer::Framing::CHUNKED);
         },
         "too large"},
        {"a module nested 100,000 deep",
         [](BrowserScene& s) {
             std::string open, close;
             for (int i = 0; i < 100'000; ++i) open += "<sprite>", close += "</sprite>";
             s.server.serve(MODULE_PATH, "<module format=\"1\">" + open + close + "</module>");
         },
         "nested more than 64 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrowserScene scene;
        c.arrange(scene);
        scene.browser->initBrowser();
        scene.runUntil([&] { return !scene.faults.empty(); });
        EXPECT_EQ(scene.faults.size(), 1u);
        EXPECT_NE(scene.faults.front().find(GeneralSetup::BROWSER_DISPLAY), std::string::npos) << scene.faults.front();
        EXPECT_NE(scene.faults.front().find(c.cause), std::string::npos) << scene.faults.front();
        scene.app.runFrames(2);
        EXPECT_FALSE(scene.open());
        EXPECT_EQ(scene.browser->html(), nullptr);
        EXPECT_FALSE(scene.browser->asInitialized());
        EXPECT_EQ(scene.holder->ideBrowser, nullptr);
    }
}

TEST(IBrowser, WithoutAHolderTheBrowserMakesOneAndAnotherBrowserTakesTheModuleFromIt) {
    BrowserScene scene;
    scene.holder.reset();
    ASSERT_TRUE(GeneralSetup::outIdeLoaded.expired());
    scene.browser->initBrowser();
    scene.settle();
    const std::shared_ptr<OutIDE> made = GeneralSetup::outIdeLoaded.lock();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ideBrowser, scene.browser->browser());

    scene.press("close");
    const auto another = std::make_shared<IBrowser>();
    another->initBrowser();
    EXPECT_EQ(another->browser(), made->ideBrowser);
    EXPECT_EQ(another->parent(), scene.container.get()) << "opened at once";
    EXPECT_EQ(scene.requestsFor(MODULE_PATH), 1u);
}

TEST(IBrowser, TheContainerOpensItsBrowserAtTheStartPageOrAtAnAddress) {
    BrowserScene scene;
    const std::shared_ptr<IBrowser>& own = scene.container->browser();
    ASSERT_NE(own, nullptr) << "made at start-up";
    EXPECT_FALSE(own->asInitialized()) << "nothing fetched before it is opened";
    EXPECT_TRUE(scene.server.received().empty());

    struct Case {
        const char* what;
        std::function<void()> open;
        std::string location;
    };
    const Case cases[] = {
        {"initBrowser()", [&] { scene.container->initBrowser(); }, GeneralSetup::INITIAL_PAGE_WEB},
        {"initBrowser(URL)", [&] { scene.container->initBrowser(scene.server.url("/site/game.html")); },
         scene.server.url("/site/game.html")},
        {"getURL(URL)", [&] { scene.container->getURL(scene.server.url("/site/updates.html")); },
         scene.server.url("/site/updates.html")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        scene.runUntil([&] { return own->html() && !own->html()->location().empty(); });
        EXPECT_EQ(own->html()->location(), c.location);
        EXPECT_EQ(own->parent(), scene.container.get());
    }
}

} // namespace
