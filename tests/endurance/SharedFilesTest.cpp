// Instances of the game sharing one cache and one storage folder, saving at the same moments:
// every save succeeds, the best score on disk never goes down, and it ends at the best that
// any of them reached; the player profile keeps the best score and every unlock of them all.
#include "extension/PlayerProfile.hpp"
#include "file/Files.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int INSTANCES = 6;
constexpr int SAVES = 60;
const std::string BOARD = "board";

// The rising scores one instance saves, as the game does: each above the one before.
std::vector<long> scoresOf(int instance) {
    std::mt19937 random(1000 + instance);
    std::uniform_int_distribution<int> step(1, 400);
    std::vector<long> scores;
    long score = 100000; // six digits throughout, so a cut one cannot pass for another
    for (int i = 0; i < SAVES; ++i) scores.push_back(score += step(random));
    return scores;
}

// In the child: waits for the start, then saves its scores to both files; the status tells
// whether every save reported success.
[[noreturn]] void saveAll(const fs::path& home, int instance, int start) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    rt::Runtime runtime(testsupport::Headless::optionsIn(home));
    ext::PlayerProfile profile{rt::File(home / "storage" / ext::PlayerProfile::FILE_NAME)};
    char byte = 0;
    if (read(start, &byte, 1) != 0) _exit(3); // the parent closes the pipe to start everyone
    int failed = 0;
    for (const long score : scoresOf(instance)) {
        bool saved = false;
        game::Files::saveScore(std::to_string(score), [&saved] { saved = true; });
        failed += saved ? 0 : 1;
        profile.report(BOARD, static_cast<double>(score));
    }
    profile.unlock("instance" + std::to_string(instance), ext::PlayerProfile::Clock::now());
    _exit(failed == 0 ? 0 : 1);
}

TEST(SharedFiles, InstancesSavingAtOnceNeverLowerTheBestAndLoseNothing) {
    const testsupport::TempDir home;
    const fs::path scoreFile = home / "cache" / game::Files::FILE_NAME;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    long best = 0;
    for (int instance = 0; instance < INSTANCES; ++instance) {
        best = std::max(best, scoresOf(instance).back());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(start[1]);
            saveAll(home.path(), instance, start[0]);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);

    // Watches the file while they save: a whole score, never lower than one seen before.
    long seen = 0;
    std::vector<pid_t> running = children;
    std::vector<int> statuses;
    while (!running.empty()) {
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            if (waitpid(*it, &status, WNOHANG) == *it) {
                statuses.push_back(status);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        const std::string content = testsupport::readFile(scoreFile);
        if (content.empty()) continue;
        ASSERT_EQ(content.find_first_not_of("0123456789"), std::string::npos) << content;
        const long score = std::stol(content);
        ASSERT_GE(score, seen);
        seen = score;
    }
    for (const int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    EXPECT_EQ(testsupport::readFile(scoreFile), std::to_string(best));
    const auto profile = nlohmann::json::parse(testsupport::readFile(home / "storage" / ext::PlayerProfile::FILE_NAME));
    EXPECT_EQ(profile["leaderboards"][BOARD]["best"].get<double>(), static_cast<double>(best));
    EXPECT_EQ(profile["achievements"].size(), static_cast<std::size_t>(INSTANCES));
    for (const auto& entry : fs::directory_iterator(home / "cache")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
}

} // namespace
