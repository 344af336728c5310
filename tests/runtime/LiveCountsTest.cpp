// The live counts that endurance runs watch: each rises with what it counts and falls back when
// that ends, however it ends.
#include "runtime/File.hpp"
#include "runtime/FileStream.hpp"
#include "runtime/LiveCounts.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/RunUntil.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using rt::LiveCounts;

TEST(LiveCounts, DisplayObjectsAreCountedFromTheirMakingToTheirEnd) {
    const std::size_t before = LiveCounts::displayObjects();
    {
        auto parent = std::make_shared<rt::Sprite>();
        parent->addChild(std::make_shared<rt::Sprite>());
        parent->addChild(std::make_shared<rt::Sprite>());
        EXPECT_EQ(LiveCounts::displayObjects(), before + 3);
        parent->removeChildAt(0);
        EXPECT_EQ(LiveCounts::displayObjects(), before + 2);
    }
    EXPECT_EQ(LiveCounts::displayObjects(), before);
}

TEST(LiveCounts, ListenersFallWhenRemovedWhenTheirScopeEndsAndWithTheirDispatcher) {
    const std::size_t before = LiveCounts::listeners();
    {
        rt::EventDispatcher dispatcher;
        const rt::ListenerHandle first = dispatcher.addEventListener("a", [](rt::Event&) {});
        dispatcher.addEventListener("b", [](rt::Event&) {});
        {
            rt::Scope scope;
            dispatcher.addEventListener("a", [](rt::Event&) {}, scope);
            EXPECT_EQ(LiveCounts::listeners(), before + 3);
        }
        EXPECT_EQ(LiveCounts::listeners(), before + 2);
        dispatcher.removeEventListener(first);
        EXPECT_EQ(LiveCounts::listeners(), before + 1);
        // Added and removed inside a dispatch: held until the dispatch ends, then released.
        dispatcher.addEventListener("b", [&](rt::Event&) {
            const rt::ListenerHandle added = dispatcher.addEventListener("c", [](rt::Event&) {});
            dispatcher.removeEventListener(added);
        });
        rt::Event event("b");
        dispatcher.dispatchEvent(event);
        EXPECT_EQ(LiveCounts::listeners(), before + 2);
    }
    EXPECT_EQ(LiveCounts::listeners(), before);
}

TEST(LiveCounts, WebViewsAreCountedUntilTheyGo) {
    testsupport::Headless app;
    const std::size_t before = LiveCounts::webViews();
    auto view = std::make_unique<rt::StageWebView>();
    EXPECT_EQ(LiveCounts::webViews(), before + 1);
    view->dispose();
    view.reset();
    EXPECT_EQ(LiveCounts::webViews(), before);
}

TEST(LiveCounts, ATransferIsCountedUntilItEndsOrIsCancelled) {
    testsupport::HttpsServer server;
    server.serve("/page.txt", "page");
    testsupport::Headless::Options options;
    options.http = testsupport::HttpsServer::clientSettings();
    testsupport::Headless app(options);
    const std::size_t before = LiveCounts::transfers();

    for (const char* path : {"/page.txt", "/missing.txt"}) {
        SCOPED_TRACE(path);
        rt::URLLoader loader;
        bool ended = false;
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ended = true; });
        loader.addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event&) { ended = true; });
        loader.load(rt::URLRequest(server.url(path)));
        EXPECT_EQ(LiveCounts::transfers(), before + 1);
        testsupport::runUntil(app, [&] { return ended; });
        EXPECT_EQ(LiveCounts::transfers(), before);
    }

    // Closed while the server holds its answer: the worker drops it, though no answer comes.
    server.hold("/held.txt", "held page", 2);
    rt::URLLoader loader;
    loader.load(rt::URLRequest(server.url("/held.txt")));
    EXPECT_EQ(LiveCounts::transfers(), before + 1);
    loader.close();
    testsupport::runUntil(app, [&] { return LiveCounts::transfers() == before; });
    server.release("/held.txt");
}

TEST(LiveCounts, OpenFilesRiseWithAFileOpenedAndFallWhenItCloses) {
    testsupport::Headless app;
    const std::size_t before = LiveCounts::openFiles();
    {
        rt::FileStream stream;
        stream.open(rt::File::cacheDirectory().resolvePath("counted.txt"), rt::FileMode::WRITE);
        EXPECT_EQ(LiveCounts::openFiles(), before + 1);
        stream.close();
        EXPECT_EQ(LiveCounts::openFiles(), before);
        stream.open(rt::File::cacheDirectory().resolvePath("counted.txt"), rt::FileMode::APPEND);
        EXPECT_EQ(LiveCounts::openFiles(), before + 1);
    }
    EXPECT_EQ(LiveCounts::openFiles(), before) << "a stream closes its file as it goes";
}

} // namespace
