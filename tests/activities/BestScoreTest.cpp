// The best score: read from "bestScore.dat" at boot, beaten at the end of a round, written
// then and only then, and there again in the next run of the game.
#include "activities/GameProbe.hpp"
#include "core/ScoreTemp.hpp"
#include "elements/ScoreDisplay.hpp"
#include "elements/StartButton.hpp"
#include "file/Files.hpp"
#include "support/GameFixture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using game::Game;
using game::ScoreTemp;
using testsupport::GameFixture;

std::string scoreBoard(const Game& game) {
    const auto board = flowtest::shown<game::ScoreDisplay>(game);
    return board ? board->currentScore->text() + "/" + board->bestScore->text() : "(not shown)";
}

// The score of a round played without a tap on this seed, whatever the best score.
std::int32_t untouchedRoundScore() {
    GameFixture fixture;
    fixture.startRound();
    fixture.loseRound();
    return fixture.game().score();
}

TEST(BestScore, BootReadsOnlyAPositiveNumber) {
    const struct {
        std::optional<std::string> file;
        std::int32_t best;
    } cases[] = {
        {std::nullopt, 0}, {"0", 0}, {"text", 0}, {"-40", 0}, {"", 0}, {"500", 500}, {" 812\n", 812},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        GameFixture::Options options;
        options.bestScoreFile = c.file;
        GameFixture fixture(options);
        EXPECT_EQ(ScoreTemp::BEST_SCORE, c.best);
    }
}

// The file is read after the boot, on a later turn: the register is still empty when Main
// has booted, and the game-over screen compares with what arrived.
TEST(BestScore, TheFileArrivesAfterTheBootAndCountsAtTheEndOfARound) {
    GameFixture::Options options;
    options.bestScoreFile = "100000";
    std::int32_t bestAtBoot = -1;
    options.beforeBoot = [&bestAtBoot](testsupport::Headless& app) {
        // Runs before Main boots: looks at the register right after the boot's own turn.
        app.runtime().post([&bestAtBoot] { bestAtBoot = ScoreTemp::BEST_SCORE; });
    };
    GameFixture fixture(options);
    EXPECT_EQ(bestAtBoot, 0);
    EXPECT_EQ(ScoreTemp::BEST_SCORE, 100000);
    Game& game = fixture.game();
    fixture.startRound();
    fixture.loseRound();
    EXPECT_EQ(scoreBoard(game), std::to_string(game.score()) + "/100000");
    EXPECT_EQ(testsupport::readFile(fixture.app().cacheDirectory() / game::Files::FILE_NAME), "100000");
}

TEST(BestScore, ARoundThatOnlyEqualsTheBestWritesNothing) {
    const std::int32_t score = untouchedRoundScore();
    ASSERT_GT(score, 0);
    GameFixture::Options options;
    // Spelled as the game would not write it, so that a rewrite shows.
    options.bestScoreFile = " " + std::to_string(score) + "\n";
    GameFixture fixture(options);
    Game& game = fixture.game();
    fixture.startRound();
    fixture.loseRound();
    ASSERT_EQ(game.score(), score);
    EXPECT_EQ(ScoreTemp::BEST_SCORE, score);
    EXPECT_EQ(scoreBoard(game), std::to_string(score) + "/" + std::to_string(score));
    EXPECT_EQ(testsupport::readFile(fixture.app().cacheDirectory() / game::Files::FILE_NAME), *options.bestScoreFile);
    EXPECT_FALSE(std::filesystem::exists(fixture.app().cacheDirectory() / "bestScore.dat.tmp"));
}

TEST(BestScore, ANewBestIsWrittenAndTheNextRunReadsIt) {
    const testsupport::TempDir cache;
    GameFixture::Options options;
    options.cacheDirectory = cache.path();
    std::int32_t best = 0;
    {
        GameFixture fixture(options);
        Game& game = fixture.game();
        fixture.startRound();
        fixture.loseRound();
        best = game.score();
        ASSERT_GT(best, 0);
        EXPECT_EQ(ScoreTemp::BEST_SCORE, best);
        EXPECT_EQ(scoreBoard(game), std::to_string(best) + "/" + std::to_string(best));
        EXPECT_EQ(testsupport::readFile(cache.path() / "bestScore.dat"), std::to_string(best));
    }
    GameFixture again(options);
    EXPECT_EQ(ScoreTemp::BEST_SCORE, best);
    again.startRound();
    again.loseRound();
    EXPECT_EQ(scoreBoard(again.game()), std::to_string(again.game().score()) + "/" +
                                            std::to_string(std::max(best, again.game().score())));
}

} // namespace
