// Every way a remote transfer can fail ends in the loader's I/O error, within its time-out,
// with a message naming the location and the cause; none completes, none hangs.
#include "runtime/HttpClient.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/URLLoader.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/RefusedPort.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::HttpsServer;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Also serves as the marker of the stall case, which the test recognises by comparing time-outs.
// The text "300 ms" in the expected cause follows from it, so the two must change together.
constexpr auto STALL = 300ms;
// 64 * 1024 is 65536, the number the "too large" causes spell out.
constexpr std::uint64_t CAP = 64 * 1024;

// The servers of a case: one trusted, and those with the bad certificates.
struct Servers {
    HttpsServer trusted;
    HttpsServer untrusted{HttpsServer::Certificate::UNTRUSTED};
    HttpsServer wrongHost{HttpsServer::Certificate::WRONG_HOST};
    testsupport::RefusedPort refused;
};

struct Case {
    const char* name;
    // Sets the fault up; gives the location to load.
    std::function<std::string(Servers&)> location;
    // What must follow "cannot load <location>: " in the message.
    const char* cause;
    int status; // the HTTP status told before the error, 0 for none
    // Short only where the stall is the fault: a loaded machine may be slow to answer.
    std::chrono::milliseconds stallTimeout = 10s;
};

const std::vector<Case> CASES = {
    {"404", [](Servers& s) { s.trusted.fault("/f", HttpsServer::Fault::NOT_FOUND); return s.trusted.url("/f"); },
     "not found (HTTP 404)", 404},
    {"500", [](Servers& s) { s.trusted.fault("/f", HttpsServer::Fault::SERVER_ERROR); return s.trusted.url("/f"); },
     "server error (HTTP 500)", 500},
    {"refused", [](Servers& s) { return s.refused.url("/f"); }, "connection refused", 0},
    {"cut mid-body",
     [](Servers& s) { s.trusted.fault("/f", HttpsServer::Fault::CUT_MID_BODY); return s.trusted.url("/f"); },
     "connection cut before the end of the body", 200},
    {"shorter than announced",
     [](Servers& s) { s.trusted.fault("/f", HttpsServer::Fault::SHORT_BODY); return s.trusted.url("/f"); },
     "connection cut before the end of the body", 200},
    {"stall", [](Servers& s) { s.trusted.hold("/f", std::string(10'000, 's'), 100); return s.trusted.url("/f"); },
     "timed out (nothing received for 300 ms)", 200, STALL},
    {"untrusted certificate", [](Servers& s) { s.untrusted.serve("/f", "x"); return s.untrusted.url("/f"); },
     "certificate not trusted", 0},
    {"wrong host name", [](Servers& s) { s.wrongHost.serve("/f", "x"); return s.wrongHost.url("/f"); },
     "certificate not for this host name", 0},
    {"redirect loop",
     [](Servers& s) { s.trusted.fault("/f", HttpsServer::Fault::REDIRECT_LOOP); return s.trusted.url("/f"); },
     "too many redirects (over 5)", 302},
    {"announced body over the cap", [](Servers& s) { s.trusted.serve("/f", std::string(CAP + 1, 'b')); return s.trusted.url("/f"); },
     "too large (over 65536 bytes)", 200},
    // Refused at its first bytes: nothing is set aside for what a server only announces.
    {"a terabyte announced",
     [](Servers& s) {
         s.trusted.serveGenerated("/f", "b", std::uint64_t{1} << 40, HttpsServer::Framing::ANNOUNCED);
         return s.trusted.url("/f");
     },
     "too large (over 65536 bytes)", 200},
    {"chunked body over the cap",
     [](Servers& s) {
         s.trusted.serve("/f", std::string(4 * CAP, 'b'), HttpsServer::Framing::CHUNKED);
         return s.trusted.url("/f");
     },
     "too large (over 65536 bytes)", 200},
};

TEST(HttpFaults, EveryFaultEndsInTheIOErrorNamingLocationAndCause) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // Each case has its own servers, so a fault set on /f cannot leak into the next. They are
        // declared before the application and so outlive it.
        Servers servers;
        const std::string location = c.location(servers);
        auto options = testsupport::Headless::Options{};
        // The client settings replace the whole structure, so the time-out and the cap have to be
        // set after this line or they would be lost.
        options.http = HttpsServer::clientSettings();
        options.http.stallTimeout = c.stallTimeout;
        options.http.maxBodyBytes = CAP;
        testsupport::Headless app(options);
        rt::URLLoader loader;
        std::vector<std::string> events;
        std::string message;
        int status = 0;
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { events.push_back("complete"); });
        // Keeps the latest status, and stays 0 if none is ever told.
        loader.on<rt::HTTPStatusEvent>(rt::HTTPStatusEvent::HTTP_STATUS, [&](rt::HTTPStatusEvent& e) { status = e.status; });
        loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) {
            events.push_back("ioError");
            message = e.text;
        });

        // The clock starts before the load, so the measured time covers the whole transfer.
        const auto start = Clock::now();
        loader.load(rt::URLRequest(location));
        while (events.empty()) ASSERT_TRUE(app.runtime().waitForPosted(10s)) << "no end";
        const auto took = Clock::now() - start;

        // Exactly one event may have arrived: an error, with no completion beside it.
        EXPECT_EQ(events, (std::vector<std::string>{"ioError"}));
        // Only the start is compared, leaving room for further detail after the cause.
        EXPECT_THAT(message, ::testing::StartsWith("cannot load " + location + ": " + c.cause));
        EXPECT_EQ(status, c.status);
        // The lower bound applies to the stall alone, where ending before 300 ms of silence would
        // mean the error had another reason. Other faults may end at once.
        if (c.stallTimeout == STALL) {
            EXPECT_GE(took, STALL) << "ended before its time-out";
        }
        // The other cases have a stall time-out of 10 seconds, so finishing sooner shows that the
        // fault itself ended them and not the waiting.
        EXPECT_LT(took, 10s);
        // By the time the error is told, the transfer must no longer be counted as active.
        EXPECT_EQ(app.runtime().http().activeTransfers(), 0u);
    }
}

TEST(HttpFaults, AnUnreadableTrustedCaFileFailsEveryTransferNamingIt) {
    HttpsServer server;
    server.serve("/f", "x");
    testsupport::Headless::Options options;
    // No file exists at this path, so the transfer fails over its own settings although the server
    // has the content ready.
    options.http.trustedCaFile = "/no/such/authority.pem";
    testsupport::Headless app(options);
    rt::URLLoader loader;
    std::string message;
    loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) { message = e.text; });
    loader.load(rt::URLRequest(server.url("/f")));
    // One turn is enough for the error to arrive, as nothing has to be waited for from the server.
    app.turn();
    EXPECT_EQ(message, "cannot load " + server.url("/f") + ": cannot read the trusted certificate file /no/such/authority.pem");
}

} // namespace
