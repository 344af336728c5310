/*
 * Tests how the best score is saved to and loaded from a small text file in the cache directory.
 * Saving finishes inside the call and runs its callback only on success, while loading an existing
 * file completes on a later turn. The fixture's load wraps that turn, so most tests can treat
 * loading as a plain function. Failures are provoked by putting folders or files where the code
 * expects the other kind.
 */
#include "file/Files.hpp"
#include "runtime/FileLock.hpp"
#include "support/Headless.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

using game::Files;

class FilesTest : public ::testing::Test {
protected:
    testsupport::Headless app;
    std::filesystem::path file() const { return app.cacheDirectory() / "bestScore.dat"; }

    // What loadScore hands over for `content`, once the read has completed.
    std::optional<std::int32_t> loadedFrom(const std::string& content) {
        std::filesystem::create_directories(app.cacheDirectory());
        std::ofstream(file(), std::ios::binary) << content;
        return load();
    }
    // Returns nullopt when the callback never ran, which is different from a loaded zero. The turn
    // happens in here, so the captured local is still alive when the callback writes to it.
    std::optional<std::int32_t> load() {
        std::optional<std::int32_t> loaded;
        Files::loadScore([&](std::int32_t score) { loaded = score; });
        app.turn();
        return loaded;
    }
};

TEST_F(FilesTest, SaveWritesExactlyTheDigitsAndReplacesLongerContent) {
    Files::saveScore("805");
    EXPECT_EQ(testsupport::readFile(file()), "805");
    bool completed = false;
    // Shorter than the content before it: overwriting without cutting the file would leave 705.
    Files::saveScore("7", [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(testsupport::readFile(file()), "7");
    // No temporary file may stay behind after a save.
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    EXPECT_EQ(load(), 7);
}

TEST_F(FilesTest, WithoutAFileTheCallbackRunsAtOnceWithZeroAndNothingIsCreated) {
    std::optional<std::int32_t> loaded;
    Files::loadScore([&](std::int32_t score) { loaded = score; });
    // Checked without a turn: with no file there is nothing to wait for.
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(std::filesystem::exists(file()));
    Files::loadScore(nullptr); // no callback: nothing to call, nothing fails
}

TEST_F(FilesTest, AnExistingFileIsReadLaterNeverInsideTheCall) {
    Files::saveScore("250");
    std::optional<std::int32_t> loaded;
    Files::loadScore([&](std::int32_t score) { loaded = score; });
    EXPECT_FALSE(loaded);
    app.turn();
    EXPECT_EQ(loaded, 250);
}

TEST_F(FilesTest, ContentIsConvertedAsANumber) {
    // Surrounding blanks are dropped, fractions are cut and anything that is no finite number
    // gives 0. Large values wrap at 2^32: 99999999999 - 23 * 4294967296 = 1215752191. The smallest
    // value is written as a subtraction because 2147483648 does not fit the type, and the last
    // string needs its length because it begins with a zero byte.
    const struct {
        std::string content;
        std::int32_t score;
    } cases[] = {
        {"250", 250},
        {" 42 ", 42},
        {"250\n", 250},
        {"\t 250 \r\n", 250},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {"0", 0},
        {"-5", -5},
        {"12.9", 12},
        {"1e3", 1000},
        {"0x10", 16},
        {"Infinity", 0},
        {"99999999999", 1215752191},  // wraps to a positive value
        {"2147483648", -2147483647 - 1},
        {std::string("\x00\x01\xFE\xFF", 4), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadedFrom(c.content), c.score) << '"' << c.content << '"';
        EXPECT_EQ(Files::scoreFromText(c.content), c.score);
    }
}

TEST_F(FilesTest, AnUnreadableFileNeverCallsBack) {
    // A folder under the file's name exists but cannot be read as a file.
    std::filesystem::create_directories(file());
    testsupport::TraceCapture log;
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_EQ(log.count("best score not read"), 1);
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldScore) {
    Files::saveScore("805");
    // Something in the way of the file's lock makes the new content impossible to write.
    const std::string lock = file().string() + rt::FileLock::SUFFIX;
    // The first save may have left its lock file, which has to make way for the folder.
    std::filesystem::remove(lock);
    std::filesystem::create_directories(lock);
    testsupport::TraceCapture log;
    bool completed = false;
    Files::saveScore("900", [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(testsupport::readFile(file()), "805");
    EXPECT_EQ(log.count("best score not saved"), 1);
}

TEST_F(FilesTest, AnUnwritableCacheDirectoryKeepsTheGameGoing) {
    // The cache directory's place is taken by a plain file.
    std::filesystem::create_directories(app.cacheDirectory().parent_path());
    std::ofstream(app.cacheDirectory()) << "not a folder";
    testsupport::TraceCapture log;
    EXPECT_NO_THROW(Files::saveScore("100"));
    EXPECT_EQ(log.count("best score not saved"), 1);
    // Nothing can exist below a plain file, so the score counts as missing and loads as 0.
    EXPECT_EQ(load(), 0);
}

TEST_F(FilesTest, AScoreAnotherInstanceStoredIsOnlyReplacedByALargerOne) {
    Files::saveScore("500");
    // Written past Files, so this run does not know of the 900.
    std::ofstream(file(), std::ios::binary) << "900"; // another instance's save
    bool completed = false;
    Files::saveScore("700", [&] { completed = true; });
    // Keeping the larger stored score still counts as a completed save.
    EXPECT_TRUE(completed);
    EXPECT_EQ(testsupport::readFile(file()), "900");
    Files::saveScore("1000");
    EXPECT_EQ(testsupport::readFile(file()), "1000");
    // What this run wrote itself is the caller's to replace.
    Files::saveScore("7");
    EXPECT_EQ(testsupport::readFile(file()), "7");
}

} // namespace
