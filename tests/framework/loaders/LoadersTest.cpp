/*
 * Fetches texts and binaries from a local HTTPS server, through one loader or a list of them, and
 * checks the progress numbers and the events raised. The server can hold a response after some
 * bytes, release the rest or answer with a fault, so a transfer can be stopped at a known point.
 * Arrivals are delivered inside runUntil, while a list with items raises its progress and
 * completion events as frames pass under runFrames. The list tests therefore wait for the bytes
 * first and then run a frame before they look for those events.
 */
#include "framework/events/LoadersEvent.hpp"
#include "framework/loaders/URLContentList.hpp"
#include "framework/loaders/URLContentLoader.hpp"
#include "runtime/HttpClient.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using kavelin::LoadersEvent;
using kavelin::URLContentList;
using kavelin::URLContentLoader;
using testsupport::HttpsServer;
using namespace std::chrono_literals;

// The event types a dispatcher raised, in order.
struct Raised {
    // The listeners capture this object, so it has to stay at its address while the sender can
    // still raise one of the types. They all append to one vector, which keeps the order between
    // different types.
    Raised(rt::EventDispatcher& sender, std::initializer_list<std::string_view> types) {
        for (std::string_view type : types)
            sender.addEventListener(type, [this](rt::Event& event) { events.emplace_back(event.type()); });
    }
    long count(std::string_view type) const { return std::count(events.begin(), events.end(), type); }
    std::vector<std::string> events;
};

class LoadersTest : public ::testing::Test {
protected:
    // Delivers what the transfers post until `done`; fails after 10 s of nothing.
    template <typename Done>
    void runUntil(Done done) {
        while (!done()) ASSERT_TRUE(app.runtime().waitForPosted(10s)) << "nothing arrived";
    }

    // Declared before the application and so destroyed after it: the server still stands while the
    // application and its transfers are torn down.
    HttpsServer server;
    testsupport::Headless app{{.applicationDirectory = {}, .http = HttpsServer::clientSettings()}};
};

TEST_F(LoadersTest, ALoaderRoundsItsPercentageUpAndCompletesWithItsData) {
    // The server sends 1 of 300 bytes and then waits. That is 0.33 percent, which rounding to the
    // nearest would show as 0; rounding up gives 1.
    server.hold("/notes.txt", std::string(300, 'n'), 1);
    // Construction alone starts the fetch. Listeners added after it still miss nothing, because
    // arrivals are delivered in runUntil.
    URLContentLoader loader(rt::URLRequest(server.url("/notes.txt")));
    Raised raised(loader, {LoadersEvent::CHARGE, LoadersEvent::CHARGE_COMPLETE});
    runUntil([&] { return loader.bytesLoaded == 1; });
    EXPECT_EQ(loader.percentage, 1);
    EXPECT_EQ(raised.count(LoadersEvent::CHARGE), 1);
    EXPECT_FALSE(loader.isLoaded);

    server.release("/notes.txt");
    runUntil([&] { return loader.isLoaded; });
    EXPECT_EQ(loader.percentage, 100);
    EXPECT_EQ(loader.data, std::string(300, 'n'));
    EXPECT_EQ(raised.events.back(), LoadersEvent::CHARGE_COMPLETE);
    EXPECT_EQ(raised.count(LoadersEvent::CHARGE_COMPLETE), 1);
}

TEST_F(LoadersTest, ALoaderWhoseFetchFailsRaisesTheIOErrorAndNoCompletion) {
    server.fault("/missing.txt", HttpsServer::Fault::NOT_FOUND);
    URLContentLoader loader(rt::URLRequest(server.url("/missing.txt")));
    Raised raised(loader, {LoadersEvent::CHARGE_COMPLETE, rt::IOErrorEvent::IO_ERROR});
    // Waits for an event and not for isLoaded, which stays false after a failure and would let the
    // wait run into its 10 second limit.
    runUntil([&] { return !raised.events.empty(); });
    EXPECT_EQ(raised.events, (std::vector<std::string>{"ioError"}));
    EXPECT_FALSE(loader.isLoaded);
}

TEST_F(LoadersTest, TheListSumsItsItemsEveryFrameAndCompletesOnceAtTheNextFrame) {
    // Half of each item is sent: 50 of 100 and 150 of 300 bytes make 200 of 400, hence 50 percent.
    server.hold("/a.txt", std::string(100, 'a'), 50);
    server.hold("/b.txt", std::string(300, 'b'), 150);
    URLContentList list(std::string(URLContentList::TEXT), std::vector<std::string>{server.url("/a.txt"), server.url("/b.txt")});
    Raised raised(list, {LoadersEvent::LOADING_ITENS, LoadersEvent::ALL_ITENS_LOADED});

    app.runFrames(1);
    EXPECT_EQ(raised.events, (std::vector<std::string>{"loadingItens"})) << "before any byte has arrived";
    runUntil([&] { return list.item(0).bytesLoaded == 50 && list.item(1).bytesLoaded == 150; });
    app.runFrames(1);
    EXPECT_EQ(list.bytesLoaded(), 200u);
    EXPECT_EQ(list.bytesTotal(), 400u);
    EXPECT_EQ(list.percentLoaded(), 50u);

    server.release("/a.txt");
    server.release("/b.txt");
    // Both items are finished here, but the list notices it in its next frame, so its own flag and
    // event lag behind those of the items.
    runUntil([&] { return list.item(0).isLoaded && list.item(1).isLoaded; });
    EXPECT_EQ(raised.count(LoadersEvent::ALL_ITENS_LOADED), 0) << "the last arrival alone raises nothing";
    EXPECT_FALSE(list.allIsLoaded);
    app.runFrames(1);
    EXPECT_TRUE(list.allIsLoaded);
    EXPECT_EQ(list.cLoaded, 2u);
    EXPECT_EQ(list.cNoLoaded, 0u);
    app.runFrames(5);
    EXPECT_EQ(raised.count(LoadersEvent::ALL_ITENS_LOADED), 1);
    EXPECT_EQ(raised.events.back(), LoadersEvent::ALL_ITENS_LOADED) << "no watching after it";
    // One for each frame up to completion: the frame before any byte, the one at half and the one
    // that finds both items loaded. The five frames after that add none.
    EXPECT_EQ(raised.count(LoadersEvent::LOADING_ITENS), 3);
    EXPECT_EQ(list.item(1).data, std::string(300, 'b'));
    EXPECT_EQ(list.itensString, (std::vector<std::string>{server.url("/a.txt"), server.url("/b.txt")}));
}

TEST_F(LoadersTest, AListWithAFailedItemRaisesOneErrorStopsWatchingAndClosesTheRest) {
    // Held at 10 of 1000 bytes, this item cannot finish by itself, so a count of 0 active
    // transfers after the error means that the list closed it.
    server.hold("/slow.bin", std::string(1000, 's'), 10);
    server.fault("/broken.bin", HttpsServer::Fault::SERVER_ERROR);
    URLContentList list(std::string(URLContentList::BINARY),
                        std::vector<std::string>{server.url("/slow.bin"), server.url("/broken.bin")});
    Raised raised(list, {LoadersEvent::ALL_ITENS_LOADED, rt::IOErrorEvent::IO_ERROR});
    std::string message;
    list.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& error) { message = error.text; });
    runUntil([&] { return !raised.events.empty(); });
    EXPECT_NE(message.find("/broken.bin"), std::string::npos) << message;
    EXPECT_EQ(app.runtime().http().activeTransfers(), 0u);

    // Registered after the error, so it records just what the three frames below raise.
    Raised later(list, {LoadersEvent::LOADING_ITENS});
    server.release("/slow.bin");
    app.runFrames(3);
    EXPECT_TRUE(later.events.empty());
    EXPECT_EQ(raised.events, (std::vector<std::string>{"ioError"}));
}

TEST_F(LoadersTest, AnEmptyListCompletesAtOnce) {
    URLContentList list;
    Raised raised(list, {LoadersEvent::LOADING_ITENS, LoadersEvent::ALL_ITENS_LOADED});
    // Completion is raised inside this call and not at a frame, so the listeners have to be in
    // place before it.
    list.newLoaderList({});
    EXPECT_EQ(raised.events, (std::vector<std::string>{"allItensLoaded"}));
    EXPECT_TRUE(list.allIsLoaded);
    app.runFrames(2);
    EXPECT_EQ(raised.events.size(), 1u);
}

TEST_F(LoadersTest, ANewListCancelsTheDownloadsItReplaces) {
    server.hold("/old.txt", std::string(500, 'o'), 5);
    server.serve("/new.txt", "new");
    URLContentList list(std::string(URLContentList::TEXT), std::vector<std::string>{server.url("/old.txt")});
    runUntil([&] { return list.item(0).bytesLoaded == 5; });
    EXPECT_EQ(app.runtime().http().activeTransfers(), 1u);

    list.newLoaderList({server.url("/new.txt")});
    EXPECT_EQ(app.runtime().http().activeTransfers(), 1u) << "only the new download";
    EXPECT_EQ(list.bytesLoaded(), 0u);
    // The new item has reported no size yet and counts as 1 byte, so the total is not zero.
    EXPECT_EQ(list.bytesTotal(), 1u);
    // Early enough for the completion, since a list with items raises it at a frame and none has
    // run since the list was replaced.
    Raised raised(list, {LoadersEvent::ALL_ITENS_LOADED});
    runUntil([&] { return list.item(0).isLoaded; });
    // Letting the cancelled response go on must neither raise a second completion nor put the old
    // text into item 0.
    server.release("/old.txt");
    app.runFrames(1);
    EXPECT_EQ(raised.events, (std::vector<std::string>{"allItensLoaded"}));
    EXPECT_EQ(list.item(0).data, "new");
    EXPECT_EQ(list.itensString, (std::vector<std::string>{server.url("/new.txt")}));
}

} // namespace
