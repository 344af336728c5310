/*
 * Loads pictures and XML modules from a local HTTPS server through ContentLoader and checks its
 * progress, its events and the fields it leaves behind. A load begins in the constructor or
 * through load, and its outcome arrives while the test pumps posted work with waitForPosted.
 * Listeners are therefore added right after construction and before the first pump. Each wait
 * gives up after ten seconds without posted work.
 */
#include "framework/events/LoadersEvent.hpp"
#include "framework/loaders/ContentLoader.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/TextField.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using kavelin::ContentLoader;
using kavelin::LoadersEvent;
using testsupport::HttpsServer;
using namespace std::chrono_literals;

// Encodes a plain one-colour picture by way of a temporary file, whose bytes are read into the
// result before the folder object goes out of scope.
std::string pngOf(int width, int height) {
    testsupport::TempDir dir;
    rt::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, 0xFF336699);
    IMG_SavePNG(picture.get(), (dir / "p.png").c_str());
    return testsupport::readFile(dir / "p.png");
}

TEST(ContentLoader, APictureLeavesSourceModuleEmptyAModuleSetsItAndAFailureRaisesAnIoError) {
    HttpsServer server;
    const std::string module = "<module format=\"1\"><text name=\"title\" type=\"dynamic\">Hello</text></module>";
    // Only the first byte is sent until release is called, so the progress can be seen before the
    // load is over.
    server.hold("/picture.png", pngOf(40, 30), 1);
    server.serve("/module.xml", module);
    // The download itself succeeds; the sprite is never closed, so it is the parsing that fails.
    server.serve("/broken.xml", "<module format=\"1\"><sprite></module>");
    testsupport::Headless app{{.applicationDirectory = {}, .http = HttpsServer::clientSettings()}};
    const struct {
        std::string path;
        bool complete;
        bool isModule;
    } cases[] = {{"/picture.png", true, false}, {"/module.xml", true, true}, {"/broken.xml", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ContentLoader loader(rt::URLRequest(server.url(c.path)));
        std::vector<std::string> raised;
        for (std::string_view type : {LoadersEvent::CHARGE, LoadersEvent::CHARGE_COMPLETE, rt::IOErrorEvent::IO_ERROR}) {
            // Events are recorded in order. Any number of CHARGE entries may come first, and the
            // wait below ends at the first event of another kind.
            loader.addEventListener(type, [&raised](rt::Event& e) { raised.emplace_back(e.type()); });
        }
        if (c.path == "/picture.png") {
            while (loader.percentage == 0) ASSERT_TRUE(app.runtime().waitForPosted(10s));
            // One byte of the whole picture: the ceiling of the share.
            EXPECT_EQ(loader.percentage, 1);
            // The rest of the picture may go out now; without this the wait below would run into
            // its time limit.
            server.release(c.path);
        }
        while (raised.empty() || raised.back() == LoadersEvent::CHARGE) ASSERT_TRUE(app.runtime().waitForPosted(10s));
        EXPECT_EQ(raised.back(), c.complete ? LoadersEvent::CHARGE_COMPLETE : rt::IOErrorEvent::IO_ERROR);
        EXPECT_EQ(loader.isLoaded, c.complete);
        // Null for the picture, although it loads, and null for the broken module, so this field
        // alone does not tell success from failure.
        EXPECT_EQ(loader.sourceModule != nullptr, c.isModule);
        if (c.isModule) {
            EXPECT_EQ(dynamic_cast<rt::TextField&>(*rt::ModuleParts::find(*loader.sourceModule, "title")).text(), "Hello");
        }
        // A picture is reached through content instead, as a bitmap.
        if (c.complete && !c.isModule) {
            EXPECT_NE(dynamic_cast<rt::Bitmap*>(loader.content().get()), nullptr);
        }
    }
}

// Reuses one loader for a module and then a picture. The count of completions tells the two loads
// apart, since isLoaded is already true when the second begins.
TEST(ContentLoader, ALaterLoadKeepsIsLoadedAndTheLatestModule) {
    HttpsServer server;
    server.serve("/a.xml", "<module format=\"1\"><sprite name=\"a\"/></module>");
    server.serve("/b.png", pngOf(2, 2));
    testsupport::Headless app{{.applicationDirectory = {}, .http = HttpsServer::clientSettings()}};
    ContentLoader loader(rt::URLRequest(server.url("/a.xml")));
    int completions = 0;
    loader.addEventListener(LoadersEvent::CHARGE_COMPLETE, [&](rt::Event&) { ++completions; });
    while (completions < 1) ASSERT_TRUE(app.runtime().waitForPosted(10s));
    // Kept for the comparison at the end: the picture brings no module, and the loader must still
    // hold this same object rather than null.
    const auto first = loader.sourceModule;
    ASSERT_NE(rt::ModuleParts::find(*first, "a"), nullptr);
    loader.load(rt::URLRequest(server.url("/b.png")));
    while (completions < 2) ASSERT_TRUE(app.runtime().waitForPosted(10s));
    EXPECT_TRUE(loader.isLoaded);
    EXPECT_EQ(loader.sourceModule, first);
}

} // namespace
