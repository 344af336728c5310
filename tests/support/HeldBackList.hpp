#pragma once

#include "framework/loaders/URLContentList.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A loader list of 1,000 items that keeps watching: 999 local files that have arrived and one
// remote file that the server holds back after its first 10 bytes.
struct HeldBackList {
    static constexpr int ITEMS = 1000;

    HeldBackList() {
        server.hold("/last.bin", std::string(1000, 'x'), 10);
        for (int i = 0; i < ITEMS - 1; ++i) locations.push_back(files.write("f" + std::to_string(i), "0123456789").string());
        locations.push_back(server.url("/last.bin"));
        list.newLoaderList(locations);
        while (!(list.item(ITEMS - 2).isLoaded && list.item(ITEMS - 1).bytesLoaded == 10))
            if (!app.runtime().waitForPosted(std::chrono::seconds(10))) throw std::runtime_error("the downloads stopped");
    }

    HttpsServer server;
    TempDir files;
    std::vector<std::string> locations;
    Headless app{{.applicationDirectory = {}, .http = HttpsServer::clientSettings()}};
    kavelin::URLContentList list{std::string(kavelin::URLContentList::BINARY)};
};

} // namespace testsupport
