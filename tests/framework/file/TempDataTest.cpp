/*
 * Checks that short texts can be stored under a name and read back. The content is set with
 * data(), written by writeData() and fetched by readData(), and results arrive as events that the
 * fixture collects in `reads` and `writes`. A completed write is reported at once, a successful
 * read on a later loop turn, and a read without usable data delivers the text "noData".
 */
#include "framework/file/TempData.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/Runtime.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kavelin::GeneralSetup;
using kavelin::KavelinEvent;
using kavelin::OS;
using kavelin::TempData;

// Reads the raw bytes from disk, bypassing TempData, so the stored form itself can be checked.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The operating system is a static setting, so it is set for each test and cleared again
// afterwards. `app` is declared before `store` and therefore outlives it.
class TempDataTest : public ::testing::Test {
protected:
    TempDataTest() {
        GeneralSetup::os = std::string(OS::ANDROID);
        store.on<KavelinEvent>(KavelinEvent::TEMP_DATA_READ_COMPLETE,
                               [this](KavelinEvent& event) { reads.push_back(event.tempData()); });
        store.on<KavelinEvent>(KavelinEvent::TEMP_DATA_WRITE_COMPLETE, [this](KavelinEvent&) { ++writes; });
    }
    ~TempDataTest() override { GeneralSetup::os.clear(); }

    std::filesystem::path tempFolder() {
        return app.runtime().directories().user / ("Android/data/" + app.runtime().descriptor().id) / "temp";
    }
    // The content must be set before writeData(), which takes only the name.
    void store_(const std::string& name, const std::string& text) {
        store.data(text);
        store.writeData(name);
    }
    // Returns everything read so far, not just the latest answer; a test that reads several times
    // has to clear `reads` in between.
    std::vector<std::string> readBack(const std::string& name) {
        store.readData(name);
        app.turn();
        return reads;
    }

    testsupport::Headless app;
    TempData store;
    std::vector<std::string> reads;
    int writes = 0;
};

// No loop turn is run here, so the answer must have come from inside readData().
TEST_F(TempDataTest, ANameNeverWrittenAnswersNoDataBeforeReadDataReturns) {
    store.readData("never.txt");
    EXPECT_EQ(reads, (std::vector<std::string>{"noData"}));
}

// The empty text is among the cases: it must come back as "" and not be mistaken for missing data.
// The four texts account for the four writes counted at the end.
TEST_F(TempDataTest, TextsComeBackExactlyOnALaterTurn) {
    for (const std::string text : {"", "1", "Olá, ação! ☃ 日本", "two\nlines"}) {
        SCOPED_TRACE(text);
        reads.clear();
        store_("kept.dat", text);
        store.readData("kept.dat");
        EXPECT_TRUE(reads.empty()) << "the read completes on a later loop turn";
        app.turn();
        EXPECT_EQ(reads, (std::vector<std::string>{text}));
    }
    EXPECT_EQ(writes, 4);
}

// The single byte of "1" is 0x31, whose bits 001100 and 010000 give "M" and "Q", followed by two
// padding characters.
TEST_F(TempDataTest, TheFileHoldsTheBase64OfTheTextUnderTheApplicationFoldersTemp) {
    store_("tutorial.tut", "1");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(contentOf(tempFolder() / "tutorial.tut"), "MQ==");
    EXPECT_EQ(readBack("tutorial.tut"), (std::vector<std::string>{"1"}));
}

TEST_F(TempDataTest, ThePreparedContentStaysForALaterWriteUnderAnotherName) {
    store_("first.dat", "same");
    store.writeData("second.dat");
    EXPECT_EQ(readBack("second.dat"), (std::vector<std::string>{"same"}));
}

TEST_F(TempDataTest, AWriteThatFailsKeepsTheOldTextAndReportsNoCompletion) {
    store_("kept.dat", "old");
    {
        // The 36 characters of the new text need 48 in Base64, far over the limit of 4 bytes. The
        // limit ends with this block, before the folder is examined.
        testsupport::FileSizeLimit fullDisk(4);
        store_("kept.dat", "a text far longer than the room left");
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(contentOf(tempFolder() / "kept.dat"), "b2xk");
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(tempFolder()))
        leftovers.push_back(entry.path().filename().string());
    // A partly written or temporary file would show up here as a second name.
    EXPECT_EQ(leftovers, (std::vector<std::string>{"kept.dat"}));
}

TEST_F(TempDataTest, AFileThatCannotBeReadAnswersNoData) {
    // A folder with the requested name exists but cannot be read as a file, which must give the
    // same answer as a name that is absent.
    std::filesystem::create_directories(tempFolder() / "folder.dat");
    EXPECT_EQ(readBack("folder.dat"), (std::vector<std::string>{"noData"}));
}

} // namespace
