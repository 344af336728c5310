#include "runtime/File.hpp"
#include "runtime/LocationChangeEvent.hpp"
#include "runtime/Stage.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/WebErrorPage.hpp"
#include "runtime/WebViewport.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::HttpsServer;
using testsupport::pixelAt;
using testsupport::sameColour;

// Pages are loaded and expected through the same File::url(), so events and locations can be
// compared as whole strings.
const std::filesystem::path SITE = QUILL_TEST_FIXTURES "/web";
std::string page(const std::string& name) { return rt::File(SITE / name).url(); }

// The view's viewport on the stage: below a 35 pixel bar, as the browser has it.
const rt::Rectangle AREA{0, 35, 300, 400};

// A web view on a headless stage, with what it reports in order.
struct WebScene {
    // The listeners capture `this`, so a scene has to stay where it was built; a copied or moved
    // one would still log into the old list.
    explicit WebScene(const testsupport::Headless::Options& options = {}) : app(options) {
        view.setStage(&app.stage());
        view.setViewPort(AREA);
        view.on<rt::LocationChangeEvent>(rt::LocationChangeEvent::LOCATION_CHANGING,
                                         [this](rt::LocationChangeEvent& e) { events.push_back("changing " + e.location); });
        view.on<rt::LocationChangeEvent>(rt::LocationChangeEvent::LOCATION_CHANGE,
                                         [this](rt::LocationChangeEvent& e) { events.push_back("change " + e.location); });
        view.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { events.push_back("complete"); });
    }
    // Runs the loop until the page and everything it names are in.
    void settle() {
        // Remote bodies arrive over many turns, local files within a few.
        for (int turns = 0; turns < (remote ? 100000 : 50) && !complete(); ++turns) {
            // A remote visit sleeps until something is posted, as plain turns could run out before
            // the bytes arrive. A failed ASSERT leaves only settle(): the failure is recorded, but
            // the calling test goes on.
            if (remote) {
                ASSERT_TRUE(app.runtime().waitForPosted(10s)) << "nothing arrived";
            } else {
                app.turn();
            }
        }
        ASSERT_TRUE(complete()) << ::testing::PrintToString(events);
    }
    // Only the newest entry counts, so an earlier "complete" does no harm once a new visit has
    // logged its "changing". Without a new visit, settle() would return at once on the old entry.
    bool complete() const { return !events.empty() && events.back() == "complete"; }
    // The colour at a point of the viewport, as the stage shows it.
    std::uint32_t colourAt(int x, int y) {
        // Takes a new capture for each call, so the colour is that of the moment. The mask drops
        // the top byte, which lets the result be compared with a plain 0xRRGGBB value.
        const rt::SurfacePtr picture = app.capture();
        return pixelAt(*picture, static_cast<int>(AREA.x) + x, static_cast<int>(AREA.y) + y) & 0xFFFFFF;
    }
    void clickAt(int x, int y) { app.tap(AREA.x + x, AREA.y + y); }

    // Declared before the view, and so destroyed after it: the view was given a pointer to this
    // app's stage.
    testsupport::Headless app;
    // Chooses how settle() waits; tests that load over HTTPS set it before their first visit.
    bool remote = false;
    rt::StageWebView view;
    std::vector<std::string> events;
};

TEST(StageWebView, ShowsAPageWithItsStyleSheetAndPictureOnALaterTurn) {
    WebScene scene;
    scene.view.loadURL(page("index.html"));
    // "changing" is raised inside loadURL() itself, before any turn of the loop; the other two
    // events need turns.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + page("index.html")}));
    EXPECT_TRUE(scene.view.loading());
    scene.settle();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + page("index.html"), "change " + page("index.html"),
                                                      "complete"}));
    EXPECT_EQ(scene.view.location(), page("index.html"));
    EXPECT_EQ(scene.view.title(), "Fixture home");
    EXPECT_EQ(scene.view.text(), "Home of the fixtures Second page");
    // The style sheet's background, the picture where the sheet puts it, the link's box; the
    // script that would have turned the page magenta never ran.
    EXPECT_TRUE(sameColour(scene.colourAt(280, 300), 0x2050a0, 2)) << std::hex << scene.colourAt(280, 300);
    EXPECT_TRUE(sameColour(scene.colourAt(220, 80), 0xd02020, 2)) << std::hex << scene.colourAt(220, 80);
    EXPECT_TRUE(sameColour(scene.colourAt(140, 125), 0x20a050, 2)) << std::hex << scene.colourAt(140, 125);
    // The heading's white text lies in its band.
    const rt::SurfacePtr picture = scene.app.capture();
    // The inner 60 is the colour tolerance, which lets softened letter edges count, and the outer
    // one is the number of pixels to exceed. The region is in stage coordinates, hence its top at
    // 35.
    EXPECT_GT(testsupport::countColour(*picture, {0, 35, 300, 40}, 0xffffff, 60), 60);
    EXPECT_EQ(scene.view.viewport()->x(), AREA.x);
    EXPECT_EQ(scene.view.viewport()->y(), AREA.y);
}

TEST(StageWebView, FollowsALinkAndMovesBackForwardAndReloads) {
    WebScene scene;
    scene.view.loadURL(page("index.html"));
    scene.settle();
    EXPECT_FALSE(scene.view.isHistoryBackEnabled());

    scene.events.clear();
    // The point lies on the page's link, so the visit starts from a tap and not from loadURL().
    scene.clickAt(20, 130);
    scene.settle();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + page("second.html"),
                                                      "change " + page("second.html"), "complete"}));
    EXPECT_EQ(scene.view.title(), "Second");
    EXPECT_TRUE(sameColour(scene.colourAt(280, 300), 0xa05020, 2));
    EXPECT_TRUE(scene.view.isHistoryBackEnabled());
    EXPECT_FALSE(scene.view.isHistoryForwardEnabled());

    // One move through the history and the state expected after it; the member pointer lets a
    // single loop call all three kinds of move.
    struct Step {
        const char* name;
        void (rt::StageWebView::*move)();
        std::string location;
        bool back, forward;
    };
    // The order matters, as each step starts where the one before ended. The history holds index
    // and second: going back leaves only forward open, going forward leaves only back open, and a
    // reload keeps its place between them.
    const Step steps[] = {
        {"back", &rt::StageWebView::historyBack, page("index.html"), false, true},
        {"forward", &rt::StageWebView::historyForward, page("second.html"), true, false},
        {"reload", &rt::StageWebView::reload, page("second.html"), true, false},
        {"back again", &rt::StageWebView::historyBack, page("index.html"), false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        scene.events.clear();
        (scene.view.*step.move)();
        scene.settle();
        EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + step.location, "change " + step.location,
                                                          "complete"}));
        EXPECT_EQ(scene.view.location(), step.location);
        EXPECT_EQ(scene.view.isHistoryBackEnabled(), step.back);
        EXPECT_EQ(scene.view.isHistoryForwardEnabled(), step.forward);
    }
    // A new visit from the middle of the history drops what lay ahead.
    scene.view.loadURL(page("tall.html"));
    // The events were not cleared here; the "changing" of this visit follows the old "complete",
    // so settle() still waits for the new page.
    scene.settle();
    EXPECT_TRUE(scene.view.isHistoryBackEnabled());
    EXPECT_FALSE(scene.view.isHistoryForwardEnabled());
    // Nothing lies beyond the ends: no visit sets out.
    scene.events.clear();
    // The view stands on the newest entry, tall.html, so there is nothing to move to and not even
    // "changing" is raised.
    scene.view.historyForward();
    EXPECT_TRUE(scene.events.empty());
}

TEST(StageWebView, APageThatCannotBeLoadedShowsTheErrorPageAndStillRaisesTheEvents) {
    WebScene scene;
    // The angle brackets are there on purpose: put into the error page unescaped, `<such>` would
    // be read as a tag and vanish from its text.
    const std::string missing = page("no <such> page.html");
    scene.view.loadURL(missing);
    scene.settle();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + missing, "change " + missing, "complete"}));
    EXPECT_EQ(scene.view.location(), missing);
    EXPECT_EQ(scene.view.title(), rt::WebErrorPage::TITLE);
    // The location shows as text: its brackets are no markup.
    EXPECT_NE(scene.view.text().find("no <such> page.html"), std::string::npos) << scene.view.text();
    EXPECT_TRUE(sameColour(scene.colourAt(280, 380), 0xf4f4f4, 2));
    // The failed visit is the first one, so no earlier entry exists to go back to.
    EXPECT_TRUE(scene.view.isHistoryBackEnabled() == false);
}

TEST(StageWebView, TheWheelAndDraggingScrollThePageAndADragFollowsNoLink) {
    WebScene scene;
    scene.view.loadURL(page("tall.html"));
    scene.settle();
    EXPECT_TRUE(sameColour(scene.colourAt(150, 10), 0xff0000, 2));

    // A negative wheel amount moves down the page: -10 gives a scroll of +10 steps.
    scene.app.wheel(AREA.x + 150, AREA.y + 200, -10);
    EXPECT_EQ(scene.view.viewport()->scrollY(), 10 * rt::WebViewport::WHEEL_STEP);
    // Far more steps up than were taken down: the scroll stops at 0 and does not go negative.
    scene.app.wheel(AREA.x + 150, AREA.y + 200, 100);
    EXPECT_EQ(scene.view.viewport()->scrollY(), 0);

    // Dragged up by 1100 pixels in steps, over the tall link: the page moves with the finger.
    scene.app.press(AREA.x + 150, AREA.y + 390);
    // From 390 in steps of 30 the last move lands exactly on 0, so the release adds no distance
    // and the page has scrolled by the finger's whole path, 390.
    for (int y = 390; y >= 0; y -= 30) scene.app.move(AREA.x + 150, AREA.y + y);
    scene.app.release(AREA.x + 150, AREA.y + 0);
    EXPECT_EQ(scene.view.viewport()->scrollY(), 390);
    scene.app.wheel(AREA.x + 150, AREA.y + 200, -15);
    EXPECT_EQ(scene.view.viewport()->scrollY(), 390 + 15 * rt::WebViewport::WHEEL_STEP);
    EXPECT_TRUE(sameColour(scene.colourAt(150, 10), 0x00ff00, 2));
    // One more turn lets a link followed by mistake show itself as a changed location or a running
    // load.
    scene.app.turn();
    EXPECT_EQ(scene.view.location(), page("tall.html"));
    EXPECT_FALSE(scene.view.loading());

    // A tap on the scrolled link follows it; its end stops at the page's bottom.
    scene.app.wheel(AREA.x + 150, AREA.y + 200, -1000);
    // The page is 3000 pixels high and the viewport 400, so the scroll can go no further than
    // 2600.
    EXPECT_EQ(scene.view.viewport()->scrollY(), 3000 - static_cast<int>(AREA.height));
    EXPECT_TRUE(sameColour(scene.colourAt(150, 10), 0x0000ff, 2));
    // Comes back up from the bottom so that the link lies under the point tapped next.
    scene.app.wheel(AREA.x + 150, AREA.y + 200, 30);
    scene.events.clear();
    scene.clickAt(150, 10);
    // No settle() here: the tap alone has to start the visit, so its first event is all there is.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + page("second.html")}));
}

TEST(StageWebView, StopAbandonsTheVisitAndDisposeLeavesTheStage) {
    WebScene scene;
    scene.view.loadURL(page("index.html"));
    scene.settle();
    scene.events.clear();
    scene.view.loadURL(page("second.html"));
    // Stopped before any turn, while the visit has raised nothing but "changing".
    scene.view.stop();
    // Turns in which an abandoned load could still report; neither "change" nor "complete" may
    // follow, and the location stays that of the page shown before.
    for (int i = 0; i < 5; ++i) scene.app.turn();
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + page("second.html")}));
    EXPECT_EQ(scene.view.location(), page("index.html"));
    EXPECT_FALSE(scene.view.loading());

    // Held here: the view lets go of it.
    const std::shared_ptr<rt::DisplayObject> viewport = scene.view.viewport()->shared_from_this();
    ASSERT_TRUE(scene.app.stage().contains(viewport.get()));
    scene.view.dispose();
    // The shared pointer taken above keeps the object alive, so its address can still be looked up
    // after the view has dropped it.
    EXPECT_FALSE(scene.app.stage().contains(viewport.get()));
    EXPECT_EQ(scene.view.viewport(), nullptr);
    scene.events.clear();
    // A disposed view takes the call without starting a visit: not even the immediate "changing"
    // is logged.
    scene.view.loadURL(page("second.html"));
    scene.app.turn();
    EXPECT_TRUE(scene.events.empty());
}

// The settings the test server hands out for its clients have to be in the options before the app
// is built, which is why they go through WebScene's constructor.
testsupport::Headless::Options overHttps() {
    testsupport::Headless::Options options;
    options.http = HttpsServer::clientSettings();
    return options;
}

TEST(StageWebView, ARemotePageComesOverHttpsAndNeverReachesLocalFiles) {
    HttpsServer server;
    server.serveFolder(SITE);
    // A page from the server that names two local files by their full file URLs, one as its style
    // sheet and one as a link. With no margin and a height of 100 pixels the link covers the top
    // of the viewport.
    server.serve("/reaching.html",
                 "<html><head><title>Reaching</title><link rel=\"stylesheet\" href=\"" + page("style.css") +
                     "\"></head><body style=\"margin: 0\"><a href=\"" + page("second.html") +
                     "\" style=\"display: block; height: 100px\">local</a></body></html>");
    WebScene scene(overHttps());
    scene.remote = true;
    scene.view.loadURL(server.url("/index.html"));
    scene.settle();
    EXPECT_EQ(scene.view.title(), "Fixture home");
    EXPECT_TRUE(sameColour(scene.colourAt(280, 300), 0x2050a0, 2));
    EXPECT_TRUE(sameColour(scene.colourAt(220, 80), 0xd02020, 2));

    scene.events.clear();
    scene.view.loadURL(server.url("/reaching.html"));
    scene.settle();
    // The local style sheet was never read, and its link goes nowhere.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"changing " + server.url("/reaching.html"),
                                                      "change " + server.url("/reaching.html"), "complete"}));
    EXPECT_TRUE(sameColour(scene.colourAt(280, 300), 0xffffff, 2));
    scene.events.clear();
    // y 50 is the middle of the 100 pixel link, so the tap does hit it; the empty list means that
    // no visit set out.
    scene.clickAt(20, 50);
    EXPECT_TRUE(scene.events.empty());
}

// A page waits for its style sheet before it shows; stopped meanwhile, it shows without it.
TEST(StageWebView, APageStoppedWhileItsStyleSheetIsOnItsWayShowsWithoutIt) {
    HttpsServer server;
    server.serve("/held.html", "<html><head><title>Held</title><link rel=\"stylesheet\" href=\"held.css\"></head>"
                               "<body>Shown anyway</body></html>");
    const std::string sheet = "body { background-color: #ff0000; }";
    server.hold("/held.css", sheet, 4);
    WebScene scene(overHttps());
    scene.remote = true;
    scene.view.loadURL(server.url("/held.html"));
    while (scene.events.size() < 2) ASSERT_TRUE(scene.app.runtime().waitForPosted(10s)) << "nothing arrived";
    EXPECT_EQ(scene.events.back(), "change " + server.url("/held.html"));
    EXPECT_EQ(scene.view.text(), "") << "not shown before its sheet";
    scene.view.stop();
    EXPECT_EQ(scene.view.title(), "Held");
    EXPECT_EQ(scene.view.text(), "Shown anyway");
    EXPECT_TRUE(sameColour(scene.colourAt(150, 200), 0xffffff, 2)) << std::hex << scene.colourAt(150, 200);
    server.release("/held.css");
}

TEST(StageWebView, AnOversizedOrFailingRemotePageShowsTheErrorPage) {
    HttpsServer server;
    // 4096 bytes over the limit, so the page is refused for its size although the server answers
    // normally.
    server.serve("/huge.html", std::string(rt::StageWebView::MAX_PAGE_BYTES + 4096, 'x'));
    server.fault("/broken.html", HttpsServer::Fault::SERVER_ERROR);
    WebScene scene(overHttps());
    scene.remote = true;
    for (const char* path : {"/huge.html", "/broken.html"}) {
        SCOPED_TRACE(path);
        // Both visits share one scene, so the list is emptied before each.
        scene.events.clear();
        scene.view.loadURL(server.url(path));
        scene.settle();
        EXPECT_EQ(scene.view.title(), rt::WebErrorPage::TITLE);
        EXPECT_EQ(scene.view.location(), server.url(path));
    }
    // The view still shows the last path of the loop, the one answered with a server error, so its
    // text has to carry the status 500.
    EXPECT_NE(scene.view.text().find("500"), std::string::npos) << scene.view.text();
}

} // namespace
