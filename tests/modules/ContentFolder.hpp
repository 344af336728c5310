#pragma once

#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"

#include <filesystem>

namespace testsupport {

// A folder to load content from, as the application directory of a headless runtime that
// trusts the test HTTPS servers; it holds the application descriptor a runtime needs.
struct ContentFolder {
    ContentFolder() {
        dir.write("application.xml", readFile(std::filesystem::path(QUILL_TEST_APP_DIR) / "application.xml"));
    }
    Headless::Options options() const {
        Headless::Options options;
        options.applicationDirectory = dir.path();
        options.http = HttpsServer::clientSettings();
        return options;
    }
    TempDir dir;
};

} // namespace testsupport
