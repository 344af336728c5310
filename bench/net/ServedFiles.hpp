#pragma once

#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// 200 files of 64 KiB on the loopback HTTPS test server, and curl --parallel fetching them all
// to /dev/null as the yardstick. curl is given only the test run's authority (`--cacert`):
// with the system's bundle beside it, it reads that bundle again for every connection and takes
// seconds; the runtime trusts both and reads the bundle once.
struct ServedFiles {
    static constexpr int FILES = 200;
    static constexpr std::size_t FILE_SIZE = 64 * 1024;

    ServedFiles();

    // The seconds of curl's whole process.
    double fetchWithCurl() const;

    testsupport::TempDir folder;
    std::vector<std::string> urls;
    testsupport::HttpsServer server{testsupport::HttpsServer::Certificate::TRUSTED, FILES + 8};
};

} // namespace bench
