// A file that is there but cannot be read may hold more than this run will ever make: the game
// never saves over it, plays on, and says so once.
#include "extension/PlayerProfile.hpp"
#include "file/Files.hpp"
#include "support/Headless.hpp"
#include "support/TraceCapture.hpp"
#include "support/Unprivileged.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// One kind of stored file: where it lies, what it holds and how the game would try to store less.
struct UnreadableFile {
    const char* what;
    // A function and not a path, because each case gets its own app with its own directories.
    std::function<fs::path(testsupport::Headless&)> location;
    std::string content;
    // Tries twice to store less than the file holds.
    std::function<void(const fs::path&)> saveLess;
};

TEST(UnreadableFile, IsNeverSavedOverAndSaidOnce) {
    const UnreadableFile cases[] = {
        {"best score",
         [](testsupport::Headless& app) { return app.cacheDirectory() / game::Files::FILE_NAME; },
         "5000",
         [](const fs::path&) {
             bool loaded = false;
             // The read is tried first and fails without calling back. The two saves that follow
             // must neither write nor add a log line.
             game::Files::loadScore([&loaded](std::int32_t) { loaded = true; });
             rt::Runtime::current().turn();
             EXPECT_FALSE(loaded);
             game::Files::saveScore("126");
             game::Files::saveScore("127");
         }},
        {"player profile",
         [](testsupport::Headless& app) { return app.storageDirectory() / ext::PlayerProfile::FILE_NAME; },
         R"({"leaderboards": {"board": {"best": 5000}}, "achievements": {}})",
         [](const fs::path& file) {
             // The constructor reads the file, so the failure happens here. The stored 5000 stays
             // unknown, and 126 is therefore accepted as a new best for this run.
             ext::PlayerProfile profile{rt::File(file)};
             EXPECT_TRUE(profile.report("board", 126));
             EXPECT_TRUE(profile.unlock("first", ext::PlayerProfile::Clock::now()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Headless app;
        const fs::path file = c.location(app);
        fs::create_directories(file.parent_path());
        app.home().write(fs::relative(file, app.home().path()).string(), c.content);
        // Takes away all access, but root may read regardless, so the attempts below run without
        // root's rights.
        fs::permissions(file, fs::perms::none);
        testsupport::TraceCapture log;
        {
            const testsupport::Unprivileged withoutRoot(app.home().path());
            c.saveLess(file);
        }
        // One matching line, and no other line at all, although each case fails several times.
        EXPECT_EQ(log.count("without saving over"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        // Gives read access back so that the content can be compared.
        fs::permissions(file, fs::perms::owner_read);
        EXPECT_EQ(testsupport::readFile(file), c.content);
        // Besides the file itself only a lock file may be there, so no temporary file and no copy
        // set aside.
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            EXPECT_EQ(entry.path().extension(), entry.path() == file ? file.extension() : ".lock") << entry.path();
        }
    }
}

} // namespace
