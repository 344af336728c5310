// The best score survives crashes: a process saving new best scores in a loop, killed at
// random moments, always leaves a whole score in "bestScore.dat"; a save that cannot be
// written leaves the old file as it was and the game playing on.
#include "activities/Game.hpp"
#include "core/ScoreTemp.hpp"
#include "elements/StartButton.hpp"
#include "file/Files.hpp"
#include "runtime/FileLock.hpp"
#include "runtime/Runtime.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/GameFixture.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int KILLS = 50;
// Every score the saver writes has nine digits, so a cut one cannot pass for another.
constexpr long FIRST_SCORE = 100000000;

bool isWholeScore(const std::string& text) {
    return text.size() == 9 && text[0] != '0' && text.find_first_not_of("0123456789") == std::string::npos;
}

// In the child: a headless runtime whose cache is `cache`, saving ever higher scores from
// `from` until it is killed. It says so through `ready` once the first save is done.
[[noreturn]] void saveForever(const fs::path& home, long from, int ready) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    rt::Runtime runtime(testsupport::Headless::optionsIn(home));
    game::Files::saveScore(std::to_string(from + 1));
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(2);
    // Bounded, in case no kill ever comes.
    for (long score = from + 2; score < from + 10000000; ++score) game::Files::saveScore(std::to_string(score));
    _exit(0);
}

TEST(CrashSave, AKilledSaverAlwaysLeavesAWholeOldOrNewScore) {
    const testsupport::TempDir home;
    const fs::path file = home / "cache" / game::Files::FILE_NAME;
    home.write("cache/" + std::string(game::Files::FILE_NAME), std::to_string(FIRST_SCORE));
    std::mt19937 random(90210);
    std::uniform_int_distribution<int> delayMicros(0, 4000);

    long last = FIRST_SCORE;
    for (int attempt = 0; attempt < KILLS; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            saveForever(home.path(), last, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the saver did not start (kill " << attempt << ")";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended before it was killed (kill " << attempt << ")";

        const std::string content = testsupport::readFile(file);
        ASSERT_TRUE(isWholeScore(content)) << "kill " << attempt << " left \"" << content << "\"";
        const long score = std::stol(content);
        // The old score, or one the saver wrote after it: never an older one.
        ASSERT_GT(score, last) << "kill " << attempt;
        last = score;
    }
}

// Ways a save cannot be written: the lock's name is taken by a folder, or the disk is full.
struct UnwritableCache {
    const char* what;
    // Spoils saving into `file` for as long as what it returns is kept.
    std::shared_ptr<void> (*spoil)(const fs::path& file);
};

void PrintTo(const UnwritableCache& c, std::ostream* out) { *out << c.what; }

class UnwritableCacheTest : public testing::TestWithParam<UnwritableCache> {};

TEST_P(UnwritableCacheTest, KeepsTheOldFileAndTheGamePlaying) {
    testsupport::GameFixture::Options options;
    options.bestScoreFile = "5";
    options.drawFrames = false;
    testsupport::GameFixture fixture(options);
    const fs::path cache = fixture.app().cacheDirectory();
    const std::shared_ptr<void> spoiled = GetParam().spoil(cache / game::Files::FILE_NAME);
    game::Game& game = fixture.game();
    ASSERT_TRUE(fixture.framesUntil([] { return game::ScoreTemp::BEST_SCORE == 5; }, 60));

    // A round that scores more than 5 and is lost without a jump: the game-over screen saves.
    fixture.startRound();
    fixture.loseRound();
    ASSERT_GT(game.score(), 5);

    EXPECT_EQ(testsupport::readFile(cache / game::Files::FILE_NAME), "5");
    // The game-over screen came all the same, with the round's score as the best of this run.
    EXPECT_EQ(game::ScoreTemp::BEST_SCORE, game.score());
    fixture.tap(*game.restartButtonControl());
    EXPECT_EQ(game.currentScreen, game::Game::GAME_SCREEN);
    EXPECT_EQ(game.roundsStarted(), 2u);
    fixture.frames(60);
    EXPECT_EQ(game.currentScreen, game::Game::GAME_SCREEN);
}

INSTANTIATE_TEST_SUITE_P(
    CrashSave, UnwritableCacheTest,
    testing::Values(UnwritableCache{"NameTakenByAFolder",
                                    [](const fs::path& file) -> std::shared_ptr<void> {
                                        fs::create_directories(file.string() + rt::FileLock::SUFFIX);
                                        return nullptr;
                                    }},
                    UnwritableCache{"DiskFull",
                                    [](const fs::path&) -> std::shared_ptr<void> {
                                        return std::make_shared<testsupport::FileSizeLimit>(0);
                                    }}),
    [](const testing::TestParamInfo<UnwritableCache>& info) { return std::string(info.param.what); });

} // namespace
