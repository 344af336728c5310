/*
 * Tests that a loader turns PNG and JPEG files into a bitmap child, from disk and over HTTPS, and
 * that it reports failures as events. A picture folder supplies good, false and oversized files,
 * which a headless runtime reads directly or through local test servers. Listeners are attached
 * before load() is called, then the runtime's posted work is pumped until an end is reported, and
 * only then are content and children looked at. The last two tests cover a picture already shown
 * when another load fails, is closed or succeeds, and a loader destroyed in mid-load.
 */
#include "runtime/Bitmap.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Loader.hpp"
#include "runtime/Stage.hpp"
#include "modules/ContentFolder.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/Pixels.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::HttpsServer;
using namespace std::chrono_literals;

// What a loader reports, in order.
struct Reports {
    // The listeners hold this, so the object must stay at its address while the loader can still
    // dispatch.
    explicit Reports(rt::Loader& loader) {
        loader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { events.push_back("complete"); });
        loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [this](rt::IOErrorEvent& e) {
            events.push_back("ioError");
            message = e.text;
        });
        loader.on<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, [this](rt::ProgressEvent& e) {
            // Neighbouring progress reports are folded into one entry, because the number of
            // chunks a load arrives in may vary: three reports and an end are kept as progress,
            // complete.
            if (events.empty() || events.back() != "progress") events.push_back("progress");
            lastProgress = e.bytesLoaded;
        });
    }
    // Looks at the last event only. Before a second load with the same loader the list has to be
    // cleared, or the earlier end would count for the new load.
    bool ended() const { return !events.empty() && (events.back() == "complete" || events.back() == "ioError"); }
    std::vector<std::string> events;
    std::string message;
    std::uint64_t lastProgress = 0;
};

// Ten seconds bound each wait, not the whole load. A failed assertion leaves only this function;
// the calling test goes on.
void runUntilEnded(testsupport::Headless& app, const Reports& reports) {
    while (!reports.ended()) ASSERT_TRUE(app.runtime().waitForPosted(10s)) << "the load never ended";
}

// A picture of 6 by 4 pixels: its left half red, its right half blue.
rt::SurfacePtr twoColours() {
    rt::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, 0xFFFF0000);
    SDL_Rect right{3, 0, 3, 4};
    SDL_FillRect(picture.get(), &right, 0xFF0000FF);
    return picture;
}

// The header of a PNG announcing `width` by `height`, and nothing after it.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 8 bytes of signature, 4 of chunk length (13) and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height}) {
        // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and goes out as 00
        // 01 86 A0.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xFF);
    }
    // The other five of the 13 header bytes: 8 bits a channel, colour with alpha, and three zeros.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

struct PictureFolder : testsupport::ContentFolder {
    PictureFolder() {
        IMG_SavePNG(twoColours().get(), (dir / "two.png").c_str());
        IMG_SaveJPG(twoColours().get(), (dir / "two.jpg").c_str(), 95);
        dir.write("notes.txt", "not a picture");
        // A file of 29 bytes whose picture would need 40 GB at four bytes a pixel, so it has to be
        // refused before its pixels get memory.
        dir.write("huge.png", pngHeader(100'000, 100'000));
    }
};

TEST(LoaderPicture, ShowsPngAndJpegFromFilesAndOverHttpsAsItsChild) {
    PictureFolder folder;
    HttpsServer server;
    server.serveFolder(folder.dir.path());
    testsupport::Headless app(folder.options());
    // The bare names are found through the application directory, which is this folder; the third
    // is an absolute path.
    const std::string locations[] = {"two.png", "two.jpg", (folder.dir / "two.png").string(), server.url("/two.png"),
                                     server.url("/two.jpg")};
    for (const std::string& location : locations) {
        SCOPED_TRACE(location);
        auto loader = std::make_shared<rt::Loader>();
        Reports reports(*loader);
        loader->load(rt::URLRequest(location));
        // Even a local file must not report before load() returns; reports come from the pumped
        // loop.
        EXPECT_TRUE(reports.events.empty()) << "reported inside load()";
        runUntilEnded(app, reports);
        ASSERT_EQ(reports.events, (std::vector<std::string>{"progress", "complete"})) << reports.message;
        EXPECT_EQ(reports.lastProgress, loader->bytesTotal());
        auto* bitmap = dynamic_cast<rt::Bitmap*>(loader->content().get());
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(loader->numChildren(), 1);
        EXPECT_EQ(loader->getChildAt(0), loader->content());

        // At scale 10 the 6 by 4 picture covers 60 by 40: stage pixel (5, 20) lies in picture
        // pixel (0, 2), which is red, and (55, 20) in (5, 2), which is blue.
        loader->setScale(10);
        app.stage().addChild(loader);
        app.turn();
        const rt::SurfacePtr shot = app.capture();
        // JPEG keeps colours only roughly.
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, 5, 20), 0xFF0000, 40));
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, 55, 20), 0x0000FF, 40));
        EXPECT_EQ(loader->width(), 60);
        EXPECT_EQ(loader->height(), 40);
        // The next location is captured from the same stage, so this picture must be gone by then.
        app.stage().removeChild(loader.get());
    }
}

TEST(LoaderPicture, RefusesWhatIsNoSafePictureNamingTheLocationAndTheFault) {
    PictureFolder folder;
    HttpsServer server;
    server.serveFolder(folder.dir.path());
    HttpsServer untrusted(HttpsServer::Certificate::UNTRUSTED);
    untrusted.serveFolder(folder.dir.path());
    // Chunked framing tells no length in advance, so the cap has to take effect while the body is
    // being read, although the header announces a harmless 4 by 4.
    server.serveGenerated("/endless.png", pngHeader(4, 4), std::uint64_t{1} << 30, HttpsServer::Framing::CHUNKED);
    const std::string plainHttp = "http://127.0.0.1:" + std::to_string(server.port()) + "/two.png";
    // The first request is HTTPS and only its redirect leaves it. The message is still expected to
    // name the location asked for, not the target.
    server.redirect("/downgraded.png", plainHttp);
    testsupport::Headless app(folder.options());
    // A row passes only if the message contains all of its fragments.
    const struct {
        std::string location;
        std::vector<std::string> fault;
    } cases[] = {
        {"notes.txt", {"notes.txt", "neither a PNG nor a JPEG"}},
        {"missing.png", {"missing.png", "No such file"}},
        {"huge.png", {"huge.png", "100000 by 100000"}},
        {server.url("/huge.png"), {server.url("/huge.png"), "100000 by 100000"}},
        {server.url("/missing.png"), {server.url("/missing.png"), "not found"}},
        {plainHttp, {plainHttp, "only https"}},
        {server.url("/downgraded.png"), {server.url("/downgraded.png"), "only https"}},
        // A device announces no size: the read stops at the cap.
        {"/dev/zero", {"/dev/zero", "too large"}},
        {untrusted.url("/two.png"), {untrusted.url("/two.png"), "certificate"}},
        {server.url("/endless.png"), {server.url("/endless.png"), "too large"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        rt::Loader loader;
        Reports reports(loader);
        loader.load(rt::URLRequest(c.location));
        runUntilEnded(app, reports);
        EXPECT_EQ(reports.events.back(), "ioError");
        for (const std::string& part : c.fault) EXPECT_NE(reports.message.find(part), std::string::npos) << reports.message;
        EXPECT_EQ(loader.content(), nullptr);
        EXPECT_EQ(loader.numChildren(), 0);
    }
}

TEST(LoaderPicture, AFailedOrClosedLoadKeepsThePictureShownAndAReloadReplacesIt) {
    PictureFolder folder;
    testsupport::Headless app(folder.options());
    rt::Loader loader;
    Reports reports(loader);
    loader.load(rt::URLRequest("two.png"));
    runUntilEnded(app, reports);
    // A copy that outlives the reload, so that the old picture's identity and parent can still be
    // checked.
    const auto first = loader.content();
    ASSERT_NE(first, nullptr);

    reports.events.clear();
    loader.load(rt::URLRequest("notes.txt"));
    runUntilEnded(app, reports);
    EXPECT_EQ(loader.content(), first);
    EXPECT_EQ(loader.numChildren(), 1);

    reports.events.clear();
    loader.load(rt::URLRequest("two.jpg"));
    loader.close();
    // Three turns give a report from the closed load the chance to turn up.
    for (int i = 0; i < 3; ++i) app.turn();
    EXPECT_TRUE(reports.events.empty());
    EXPECT_EQ(loader.content(), first);

    loader.load(rt::URLRequest("two.jpg"));
    runUntilEnded(app, reports);
    ASSERT_EQ(reports.events.back(), "complete");
    EXPECT_NE(loader.content(), first);
    EXPECT_EQ(loader.numChildren(), 1);
    EXPECT_EQ(first->parent(), nullptr);

    loader.unload();
    EXPECT_EQ(loader.content(), nullptr);
    EXPECT_EQ(loader.numChildren(), 0);
}

TEST(LoaderPicture, ALoaderDestroyedByItsOwnListenerOrWhileLoadingReportsNothingMore) {
    PictureFolder folder;
    HttpsServer server;
    server.serveFolder(folder.dir.path());
    testsupport::Headless app(folder.options());
    int reported = 0;
    {
        // Destroyed at the end of this block with its HTTPS load still under way; the counter
        // outlives it.
        rt::Loader loader;
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++reported; });
        loader.load(rt::URLRequest(server.url("/two.png")));
    }
    auto loader = std::make_unique<rt::Loader>();
    // Resetting the pointer destroys the loader in the middle of its own dispatch, along with the
    // listener that is running. The loop below ends once the pointer is null.
    loader->on<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, [&](rt::ProgressEvent&) { loader.reset(); });
    loader->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++reported; });
    loader->load(rt::URLRequest("two.png"));
    while (loader) ASSERT_TRUE(app.runtime().waitForPosted(10s));
    // Both loaders are gone by now; these turns would bring out a completion posted for either.
    for (int i = 0; i < 3; ++i) app.turn();
    EXPECT_EQ(reported, 0);
}

} // namespace
