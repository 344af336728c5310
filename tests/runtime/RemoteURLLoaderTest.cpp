/*
 * Runs URLLoader and HttpClient against an HttpsServer that each test starts for itself. A load
 * starts a transfer whose results reach the main loop as posted work; runUntil waits for that work
 * and lets it run, and a Recorder notes the events in the order they come. With hold and release a
 * test can stop a response part way and look at the state in between. A Recorder has to be
 * attached before load is called, or it could miss events.
 */
#include "runtime/HttpClient.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

using testsupport::HttpsServer;
using namespace std::chrono_literals;

testsupport::Headless::Options overHttps() {
    testsupport::Headless::Options options;
    options.http = HttpsServer::clientSettings();
    return options;
}

// What a loader reports, each with the loop turn it came in.
struct Recorder {
    // The listeners capture this, so a Recorder must stay where it was built and must not be
    // copied or moved, and its loader must report nothing once the Recorder is gone.
    explicit Recorder(rt::URLLoader& loader) {
        loader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { add("complete"); });
        loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [this](rt::IOErrorEvent& e) {
            add("ioError");
            message = e.text;
        });
        loader.on<rt::HTTPStatusEvent>(rt::HTTPStatusEvent::HTTP_STATUS,
                                       [this](rt::HTTPStatusEvent& e) { add("status:" + std::to_string(e.status)); });
        loader.on<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, [this](rt::ProgressEvent& e) {
            add("progress:" + std::to_string(e.bytesLoaded) + "/" + std::to_string(e.bytesTotal));
            // runUntil raises the turn after each wait, so two reports delivered during the same
            // wait get the same number.
            progressTurns.push_back(turn);
        });
    }
    void add(std::string event) { events.push_back(std::move(event)); }
    // Looks at the last event only, so an event that came after the end would turn this false
    // again.
    bool ended() const { return !events.empty() && (events.back() == "complete" || events.back() == "ioError"); }
    std::vector<std::string> events;
    std::vector<int> progressTurns;
    std::string message;
    int turn = 0;
};

// Runs the loop as work arrives from the transfers until `done`; fails after 10 s of nothing.
template <typename Done>
void runUntil(testsupport::Headless& app, Recorder& r, Done done) {
    // The condition is tested before each wait, so nothing is waited for if it already holds. A
    // failed ASSERT leaves only this function, and the calling test goes on to its own checks.
    // Only the turn of the Recorder passed in is counted; others keep theirs at 0.
    while (!done()) {
        ASSERT_TRUE(app.runtime().waitForPosted(10s)) << "nothing arrived";
        ++r.turn;
    }
}

// The seed is fixed, so the content is the same on each run. The cast keeps the low eight bits of
// each number.
std::string randomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

TEST(RemoteURLLoader, FetchesTextAndBytesOverHttpsOnLaterTurns) {
    HttpsServer server;
    const std::string blob = randomBytes(300'000);
    // The literal is split because a hex escape takes in all hex digits that follow it, and \xBF
    // would swallow 805. The body is three bytes of byte order mark and three digits: progress
    // counts all 6, while the text handed out is only "805".
    server.serve("/text.txt", "\xEF\xBB\xBF" "805");
    server.serve("/blob.bin", blob, HttpsServer::Framing::CHUNKED);
    testsupport::Headless app(overHttps());

    rt::URLLoader text;
    Recorder textEvents(text);
    text.load(rt::URLRequest(server.url("/text.txt")));
    rt::URLLoader bytes;
    Recorder bytesEvents(bytes);
    bytes.dataFormat = rt::URLLoaderDataFormat::BINARY;
    bytes.load(rt::URLRequest(server.url("/blob.bin")));
    app.turn();
    EXPECT_TRUE(textEvents.events.empty());

    runUntil(app, textEvents, [&] { return textEvents.ended() && bytesEvents.ended(); });
    EXPECT_EQ(textEvents.events, (std::vector<std::string>{"progress:6/6", "status:200", "complete"}));
    EXPECT_EQ(text.data, "805");
    EXPECT_EQ(bytes.data, blob);
    EXPECT_EQ(bytesEvents.events.back(), "complete");
    // The last three events are progress, status and complete. A chunked response announces no
    // length beforehand, yet the final report has to give the full size as the total.
    EXPECT_EQ(bytesEvents.events.end()[-3], "progress:300000/300000");
    EXPECT_EQ(app.runtime().http().activeTransfers(), 0u);
}

TEST(RemoteURLLoader, ProgressComesAtMostOnceATurnWithTheLatestCounts) {
    HttpsServer server;
    // The server sends 40,000 of the 100,000 bytes and keeps the rest until release, so the counts
    // in between can be checked without a race.
    server.hold("/held.bin", std::string(100'000, 'x'), 40'000);
    testsupport::Headless app(overHttps());
    rt::URLLoader loader;
    Recorder r(loader);
    loader.load(rt::URLRequest(server.url("/held.bin")));

    runUntil(app, r, [&] { return !r.events.empty() && r.events.back() == "progress:40000/100000"; });
    EXPECT_EQ(loader.bytesLoaded, 40'000u);
    EXPECT_EQ(loader.bytesTotal, 100'000u);
    server.release("/held.bin");
    runUntil(app, r, [&] { return r.ended(); });
    EXPECT_EQ(r.events.end()[-3], "progress:100000/100000");
    EXPECT_EQ(r.events.end()[-2], "status:200");
    // adjacent_find returns the end when no two neighbours are equal. The turn never goes down, so
    // equal numbers would always be neighbours.
    EXPECT_EQ(std::adjacent_find(r.progressTurns.begin(), r.progressTurns.end()), r.progressTurns.end())
        << "two progress reports in one turn";
}

TEST(RemoteURLLoader, VariablesGoInTheQueryOfAGetAndTheBodyOfAPost) {
    HttpsServer server;
    server.serve("/form", "ok");
    testsupport::Headless app(overHttps());
    rt::URLVariables variables;
    variables.set("name", "Ana Sá");
    variables.set("version", "1.0&2");
    // Setting a name again replaces its value and keeps its place: name still comes before version
    // in the encoded form.
    variables.set("name", "Ana Sá!");

    rt::URLLoader get;
    Recorder getEvents(get);
    rt::URLRequest getRequest(server.url("/form"));
    getRequest.data = variables;
    get.load(getRequest);
    rt::URLLoader post;
    Recorder postEvents(post);
    rt::URLRequest postRequest(server.url("/form"));
    postRequest.method = rt::URLRequestMethod::POST;
    postRequest.data = variables;
    post.load(postRequest);
    runUntil(app, getEvents, [&] { return getEvents.ended() && postEvents.ended(); });

    // Text is encoded as UTF-8 bytes, so á becomes %C3%A1. A space is %20 and not a plus sign, and
    // the & inside a value is %26 so that it does not start a new variable; the dot stays as it
    // is.
    const std::string form = "name=Ana%20S%C3%A1%21&version=1.0%262";
    auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    // Both requests are under way together and may reach the server in either order. Sorting by
    // method puts GET first.
    std::sort(received.begin(), received.end(), [](const auto& a, const auto& b) { return a.method < b.method; });
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/form?" + form);
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, "/form");
    EXPECT_EQ(received[1].body, form);
    EXPECT_EQ(get.data, "ok");
    EXPECT_EQ(post.data, "ok");
}

TEST(RemoteURLLoader, RedirectsAreFollowed) {
    HttpsServer server;
    server.redirect("/old", "/new");
    server.serve("/new", "moved here");
    testsupport::Headless app(overHttps());
    rt::URLLoader loader;
    Recorder r(loader);
    loader.load(rt::URLRequest(server.url("/old")));
    runUntil(app, r, [&] { return r.ended(); });
    EXPECT_EQ(r.events.back(), "complete");
    EXPECT_EQ(loader.data, "moved here");
}

TEST(RemoteURLLoader, ClosedDestroyedOrRestartedTransfersReportNothingMore) {
    HttpsServer server;
    server.hold("/held.bin", std::string(50'000, 'x'), 10'000);
    server.serve("/other.txt", "other");
    testsupport::Headless app(overHttps());

    rt::URLLoader closed;
    Recorder closedEvents(closed);
    closed.load(rt::URLRequest(server.url("/held.bin")));
    runUntil(app, closedEvents, [&] { return !closedEvents.events.empty(); });
    closed.close();
    const auto closedBefore = closedEvents.events;
    {
        rt::URLLoader destroyed;
        // The loader is destroyed at the end of this block with its transfer still running, which
        // has to end the transfer too.
        destroyed.load(rt::URLRequest(server.url("/held.bin")));
    }
    rt::URLLoader restarted;
    Recorder restartedEvents(restarted);
    restarted.load(rt::URLRequest(server.url("/held.bin")));
    // A second load on the same loader drops the first. The first event being "progress:5/5" shows
    // that nothing of the held response was reported.
    restarted.load(rt::URLRequest(server.url("/other.txt")));
    // Closing from its own progress listener ends it there.
    rt::URLLoader selfClosing;
    Recorder selfClosingEvents(selfClosing);
    // The Recorder still notes this one progress event, but after close neither the status nor
    // complete may follow.
    selfClosing.on<rt::ProgressEvent>(rt::ProgressEvent::PROGRESS, [&](rt::ProgressEvent&) { selfClosing.close(); });
    selfClosing.load(rt::URLRequest(server.url("/other.txt")));
    // Five loads were started. The closed one, the destroyed one and the first of the restarted
    // loader no longer count, which leaves the two for /other.txt.
    EXPECT_EQ(app.runtime().http().activeTransfers(), 2u);

    // Lets the server send the rest, so a dropped transfer that was still listening would have
    // something to report.
    server.release("/held.bin");
    runUntil(app, restartedEvents, [&] { return restartedEvents.ended() && !selfClosingEvents.events.empty(); });
    EXPECT_EQ(closedEvents.events, closedBefore);
    EXPECT_EQ(restarted.data, "other");
    EXPECT_EQ(restartedEvents.events.front(), "progress:5/5");
    EXPECT_EQ(selfClosingEvents.events, (std::vector<std::string>{"progress:5/5"}));
    EXPECT_EQ(app.runtime().http().activeTransfers(), 0u);
}

TEST(RemoteURLLoader, TransfersEndWithTheScopeThatStartedThem) {
    HttpsServer server;
    server.hold("/held.bin", std::string(10'000, 'x'), 100);
    server.serve("/other.txt", "other");
    testsupport::Headless app(overHttps());
    rt::HttpClient& http = app.runtime().http();
    std::vector<std::string> told;
    rt::HttpClient::Listener listener;
    listener.progress = [&](std::uint64_t, std::uint64_t) { told.push_back("progress"); };
    listener.complete = [&](std::string) { told.push_back("complete"); };
    auto scope = std::make_unique<rt::Scope>();
    http.start(rt::HttpRequest{server.url("/held.bin"), false, {}}, listener, *scope);
    EXPECT_EQ(http.activeTransfers(), 1u);
    // Ending the scope ends the transfer at once, without a turn of the loop in between.
    scope.reset();
    EXPECT_EQ(http.activeTransfers(), 0u);
    server.release("/held.bin");

    // This load gives the loop real work to wait for, so a late callback of the ended transfer
    // would have turns to arrive in before told is checked.
    rt::URLLoader other;
    Recorder r(other);
    other.load(rt::URLRequest(server.url("/other.txt")));
    runUntil(app, r, [&] { return r.ended(); });
    EXPECT_TRUE(told.empty());
}

TEST(RemoteURLLoader, ALoaderOutlivingItsRuntimeEndsQuietly) {
    HttpsServer server;
    server.hold("/held.bin", std::string(10'000, 'x'), 100);
    // Declared outside the block below so that the loader and its Recorder outlive the runtime.
    rt::URLLoader loader;
    Recorder r(loader);
    {
        testsupport::Headless app(overHttps());
        loader.load(rt::URLRequest(server.url("/held.bin")));
        runUntil(app, r, [&] { return !r.events.empty(); });
    }
    // The runtime that carried the transfer is gone by now; close must cope with that and report
    // nothing further.
    loader.close();
    EXPECT_EQ(r.events, (std::vector<std::string>{"progress:100/10000"}));
}

} // namespace
