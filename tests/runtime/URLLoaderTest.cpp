/*
 * Loads files through URL requests and checks which events are reported, in what order and with
 * what data. A load only begins inside the call; its events arrive when the application is given a
 * turn, so each test loads first, turns next and compares last. The cases cover text and binary
 * data, relative locations, failures, and loads that are closed, destroyed or replaced before
 * their turn comes.
 */
#include "runtime/File.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what a loader reports.
struct Recorder {
    // The listeners refer to this recorder and to the loader, so both must stay in place and alive
    // for as long as events can arrive.
    explicit Recorder(rt::URLLoader& loader) {
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { events.push_back("complete:" + loader.data); });
        loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) {
            events.push_back("ioError");
            message = e.text;
        });
        loader.on<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, [&](rt::ProgressEvent& e) {
            events.push_back("progress:" + std::to_string(e.bytesLoaded) + "/" + std::to_string(e.bytesTotal));
        });
    }
    std::vector<std::string> events;
    std::string message;
};

TEST(URLLoader, CompletesOnALaterTurnNeverInsideLoad) {
    testsupport::Headless app;
    // The literal is split because "805" would otherwise be read as part of the last hex escape.
    // The space in the name also has to survive the trip through a URL.
    const auto file = app.home().write("data/score file.txt", "\xEF\xBB\xBF" "805");
    rt::URLLoader loader;
    Recorder r(loader);
    loader.load(rt::URLRequest(rt::File(file).url()));
    EXPECT_TRUE(r.events.empty());
    app.turn();
    // The file holds six bytes, but the three-byte mark at its front is dropped from text, and the
    // progress counts just the three left.
    EXPECT_EQ(r.events, (std::vector<std::string>{"progress:3/3", "complete:805"}));
}

TEST(URLLoader, BinaryKeepsEveryByte) {
    testsupport::Headless app;
    // The explicit length is needed because the bytes include a zero, at which a plain literal
    // would be cut short.
    const std::string bytes("\xEF\xBB\xBF\x00\x01\xFF", 6);
    const auto file = app.home().write("blob.bin", bytes);
    rt::URLLoader loader;
    loader.dataFormat = rt::URLLoaderDataFormat::BINARY;
    loader.load(rt::URLRequest(file.string()));
    app.turn();
    EXPECT_EQ(loader.data, bytes);
}

TEST(URLLoader, RelativeLocationsResolveAgainstTheApplicationDirectory) {
    testsupport::Headless app;
    rt::URLLoader loader;
    Recorder r(loader);
    loader.load(rt::URLRequest("application.xml"));
    app.turn();
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_NE(loader.data.find("<frameRate>60</frameRate>"), std::string::npos);
}

TEST(URLLoader, UnreadableLocationsReportAnIOError) {
    testsupport::Headless app;
    std::filesystem::create_directories(app.home() / "a directory");
    for (const std::string& url : {std::string("no-such-file.xml"), (app.home() / "a directory").string(),
                                  std::string("file://elsewhere/x"), std::string("gopher://x/y")}) {
        rt::URLLoader loader;
        Recorder r(loader);
        loader.load(rt::URLRequest(url));
        // Failures wait for the turn as well, so a caller may rely on no event arriving during
        // load.
        EXPECT_TRUE(r.events.empty());
        app.turn();
        EXPECT_EQ(r.events, (std::vector<std::string>{"ioError"})) << url;
        EXPECT_FALSE(r.message.empty());
    }
}

TEST(URLLoader, ClosedDestroyedOrRestartedLoadsReportNothingMore) {
    testsupport::Headless app;
    const auto first = app.home().write("first.txt", "first");
    const auto second = app.home().write("second.txt", "second");
    rt::URLLoader closed;
    Recorder closedRecorder(closed);
    closed.load(rt::URLRequest(first.string()));
    closed.close();
    {
        // The loader is gone before the turn, so its pending load must be dropped with it and not
        // reach a dead object.
        rt::URLLoader destroyed;
        destroyed.load(rt::URLRequest(first.string()));
    }
    rt::URLLoader restarted;
    Recorder restartedRecorder(restarted);
    restarted.load(rt::URLRequest(first.string()));
    restarted.load(rt::URLRequest(second.string()));
    app.turn();
    EXPECT_TRUE(closedRecorder.events.empty());
    // The second load replaces the first entirely: one progress event for the six bytes of
    // "second", and nothing of "first".
    EXPECT_EQ(restartedRecorder.events, (std::vector<std::string>{"progress:6/6", "complete:second"}));
}

} // namespace
