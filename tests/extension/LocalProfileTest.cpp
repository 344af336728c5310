/*
 * Checks the player's scores and achievements as the local services keep them in memory, answer
 * for them and store them in a JSON file. The fixture owns the home folder, and start replaces
 * runtime and services on the same storage, which stands for quitting and running again. Tests
 * change the profile through the services, then compare three views: the profile object, the
 * answer to a score request and the file on disk. Damaged files, failed writes and calls before
 * sign-in are covered as well.
 */
#include "extension/LocalGameServices.hpp"
#include "runtime/FileLock.hpp"
#include "runtime/Runtime.hpp"
#include "support/AnswerLog.hpp"
#include "support/TempDir.hpp"
#include "support/TraceCapture.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = ext::PlayerProfile::Clock;

const std::string BOARD = "board";

// A headless runtime whose storage directory is the test's to keep across runtimes.
class LocalProfile : public ::testing::Test {
protected:
    LocalProfile() { start(); }

    // Ends the old services before the old runtime they ran on, and both before new ones open the
    // same storage. The new services know only what the file holds.
    void start() {
        services.reset();
        runtime.reset();
        rt::RuntimeOptions options;
        options.headless = true;
        options.seed = 1;
        options.directories.application = QUILL_TEST_APP_DIR;
        options.directories.storage = storage().string();
        options.directories.cache = (home / "cache").string();
        options.directories.user = (home / "user").string();
        runtime = std::make_unique<rt::Runtime>(options);
        services = std::make_unique<ext::LocalGameServices>();
        services->signIn();
    }
    fs::path storage() const { return home / "storage"; }
    fs::path profileFile() const { return storage() / ext::PlayerProfile::FILE_NAME; }
    // Throws when the text is not JSON, which fails the test.
    nlohmann::json onDisk() const { return nlohmann::json::parse(testsupport::readFile(profileFile())); }

    // Listens only for the length of this request, so earlier answers cannot be mistaken for it.
    // The answer comes during the turn; nullopt means that none came, and callers that use the
    // result directly rely on there being one.
    std::optional<ext::GameServicesEvent> askScore(ext::TimeSpan span = ext::TimeSpan::ALL_TIME) {
        testsupport::AnswerLog log(*services);
        services->requestPlayerScore(BOARD, span, ext::Collection::SOCIAL);
        runtime->turn();
        if (log.gameServices().empty()) return std::nullopt;
        return log.gameServices().back();
    }

    // Declared first so that the folder outlives the runtime and services working in it; the
    // services go first of all.
    testsupport::TempDir home;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<ext::LocalGameServices> services;
};

struct BestCase {
    std::string name;
    std::vector<double> reports;
    std::optional<double> best;
};

TEST_F(LocalProfile, KeepsTheBestReportedScore) {
    // NaN compares false with everything, so it is reported both first and last: it must neither
    // become the best nor displace it, and nan, 300, nan leaves 300.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<BestCase> cases = {
        {"nothing reported", {}, std::nullopt},
        {"one score", {500}, 500},
        {"a lower report does not lower it", {800, 500}, 800},
        {"a higher one raises it", {500, 800}, 800},
        {"a repeat", {700, 700}, 700},
        {"not a number is ignored", {nan, 300, nan}, 300},
        {"fractions are kept", {12.5}, 12.5},
    };
    for (const BestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file before the restart, so each case begins with an empty profile.
        fs::remove_all(storage());
        start();
        for (double score : c.reports) services->reportScore(BOARD, score);
        EXPECT_EQ(services->profile().best(BOARD), c.best);
        const auto answer = askScore();
        ASSERT_TRUE(answer.has_value());
        if (c.best) {
            EXPECT_EQ(answer->responseCode, ext::GameServicesResponse::SCORE_LOADED);
            ASSERT_TRUE(answer->score.has_value());
            EXPECT_EQ(answer->score->rawScore, *c.best);
            EXPECT_EQ(answer->score->leaderboardId, BOARD);
            // The file is read while the services still run: a report is stored at once, not at
            // shutdown.
            EXPECT_EQ(onDisk()["leaderboards"][BOARD]["best"].get<double>(), *c.best);
        } else {
            EXPECT_EQ(answer->responseCode, ext::GameServicesResponse::SCORE_UNKNOWN);
            EXPECT_FALSE(answer->score.has_value());
        }
    }
}

TEST_F(LocalProfile, OnlyTheAllTimeBestIsKeptAndBoardsAreSeparate) {
    services->reportScore(BOARD, 900);
    services->reportScore("other", 100);
    // The board has a score of 900, yet a narrower span is answered as unknown, not with the
    // all-time best.
    EXPECT_EQ(askScore(ext::TimeSpan::DAILY)->responseCode, ext::GameServicesResponse::SCORE_UNKNOWN);
    EXPECT_EQ(askScore(ext::TimeSpan::WEEKLY)->responseCode, ext::GameServicesResponse::SCORE_UNKNOWN);
    EXPECT_EQ(services->profile().best("other"), 100);
    EXPECT_EQ(services->profile().best(BOARD), 900);
}

TEST_F(LocalProfile, SurvivesANewRuntimeOnTheSameStorage) {
    services->reportScore(BOARD, 1234);
    services->unlockAchievement("first");
    const auto unlocked = services->profile().unlockedAt("first");
    start();
    EXPECT_EQ(services->profile().best(BOARD), 1234);
    // Holds only because the time in memory is as coarse as the whole milliseconds in the file.
    EXPECT_EQ(services->profile().unlockedAt("first"), unlocked);
    EXPECT_EQ(askScore()->score->rawScore, 1234);
}

TEST_F(LocalProfile, UnlocksCarryTheTimeOfTheFirstUnlock) {
    // Cut to whole milliseconds like the recorded time. Otherwise a start at 10.7 ms would seem
    // later than an unlock stored as 10.
    const auto before = std::chrono::time_point_cast<std::chrono::milliseconds>(Clock::now());
    services->unlockAchievement("first");
    const auto after = Clock::now();
    const auto when = services->profile().unlockedAt("first");
    ASSERT_TRUE(when.has_value());
    EXPECT_GE(*when, before);
    EXPECT_LE(*when, after);
    const auto stored = onDisk()["achievements"]["first"]["unlockedAt"].get<std::int64_t>();
    EXPECT_EQ(stored, std::chrono::duration_cast<std::chrono::milliseconds>(when->time_since_epoch()).count());

    // Unlocking again must leave the first time in place.
    services->unlockAchievement("first");
    EXPECT_EQ(services->profile().unlockedAt("first"), when);
    EXPECT_FALSE(services->profile().unlockedAt("second").has_value());
}

TEST_F(LocalProfile, NothingIsRecordedBeforeSignIn) {
    // The fixture has already signed in, so the storage is emptied and the services are made anew
    // without signing in.
    fs::remove_all(storage());
    services.reset();
    services = std::make_unique<ext::LocalGameServices>();
    testsupport::TraceCapture log;
    services->reportScore(BOARD, 500);
    services->unlockAchievement("first");
    // Not signed in is a failure, a different answer from the unknown score of a signed-in player.
    EXPECT_EQ(askScore()->responseCode, ext::GameServicesResponse::SCORE_LOAD_FAILED);
    EXPECT_FALSE(services->profile().best(BOARD).has_value());
    EXPECT_FALSE(services->profile().unlockedAt("first").has_value());
    EXPECT_FALSE(fs::exists(profileFile()));
    // The report, the unlock and the score request log one line each.
    EXPECT_EQ(log.count("before sign-in"), 3);
}

TEST_F(LocalProfile, ACorruptProfileIsSetAsideWithOneLogLineAndAFreshOneStarted) {
    // Runs from text that does not parse, through wrong types and a missing value, to an empty
    // file. One bad entry is enough to set the whole file aside.
    const std::vector<std::string> corrupt = {
        "{ not json",
        "[1, 2, 3]",
        R"({"leaderboards": 5})",
        R"({"leaderboards": {"board": {"best": "high"}}})",
        R"({"leaderboards": {"board": {}}})",
        R"({"achievements": {"first": {"unlockedAt": "yesterday"}}})",
        "",
    };
    for (const std::string& content : corrupt) {
        SCOPED_TRACE(content);
        fs::remove_all(storage());
        home.write("storage/" + std::string(ext::PlayerProfile::FILE_NAME), content);
        // Listens before start, because the file is read and set aside while the services come up.
        testsupport::TraceCapture log;
        start();
        EXPECT_EQ(log.count("set aside"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        const fs::path aside = profileFile().string() + ext::PlayerProfile::SET_ASIDE_SUFFIX;
        ASSERT_TRUE(fs::exists(aside));
        // The content is kept unchanged under the other name, so nothing the player had is lost.
        EXPECT_EQ(testsupport::readFile(aside), content);
        EXPECT_FALSE(services->profile().best(BOARD).has_value());
        // The old name is free again, and the fresh profile saves there.
        services->reportScore(BOARD, 42);
        EXPECT_EQ(onDisk()["leaderboards"][BOARD]["best"].get<double>(), 42);
    }
}

TEST_F(LocalProfile, AFailedWriteKeepsTheOldProfile) {
    services->reportScore(BOARD, 500);
    const std::string before = testsupport::readFile(profileFile());
    // The file cannot be locked where a folder stands.
    fs::remove(profileFile().string() + rt::FileLock::SUFFIX);
    fs::create_directories(profileFile().string() + rt::FileLock::SUFFIX);
    testsupport::TraceCapture log;
    services->reportScore(BOARD, 900);
    services->unlockAchievement("first");
    EXPECT_EQ(testsupport::readFile(profileFile()), before);
    // One line for the score and one for the achievement.
    EXPECT_EQ(log.count("not saved"), 2);
    EXPECT_EQ(services->profile().best(BOARD), 900); // the run goes on with it

    fs::remove_all(profileFile().string() + rt::FileLock::SUFFIX);
    // The restart drops the 900 that lived only in memory and brings back the 500 from the file.
    start();
    EXPECT_EQ(services->profile().best(BOARD), 500);
}

} // namespace
