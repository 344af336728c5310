/*
 * Checks how the best score read from the storage file and the player's score answered by the
 * leaderboard settle ScoreTemp::BEST_SCORE, and when a score is reported back. Both orders of
 * arrival run through one table with the same expected best and reports, so the outcome must not
 * depend on which comes first. Each case boots a new fixture, scripts the answer and reads the
 * recorded calls. The last test sends answers that carry no usable score and then a usable one, to
 * see that the first neither changes the best nor blocks the second.
 */
#include "Main.hpp"
#include "ServicesSteps.hpp"
#include "core/ScoreTemp.hpp"
#include "extension/GameServices.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::ScoreTemp;
using testsupport::GameFixture;
using testsupport::ScriptedGameServices;

// An empty bestScoreFile means that no file exists, which is a different start from a file that
// holds "0", though both are expected to end alike.
struct ReconcileCase {
    std::optional<std::string> bestScoreFile;
    double leaderboard;
    int best;
    std::vector<std::string> sent; // the scores reported, as the call lines write them
};

// A best above 0 from the file is kept even when the leaderboard has more: file 500 with
// leaderboard 800 stays 500. The leaderboard's score is taken when the file gives none or 0. A
// report goes out when the file's best is strictly greater, so 800 over 500 sends "800" and 500
// over 500 sends nothing. Fractions are cut, 512.75 to 512, and 1e12 is held at the largest 32-bit
// integer.
const std::vector<ReconcileCase> RECONCILE_CASES = {
    {std::nullopt, 500, 500, {}},
    {"0", 500, 500, {}},
    {"800", 500, 800, {"800"}},
    {"500", 800, 500, {}},
    {"500", 500, 500, {}},
    {std::nullopt, 512.75, 512, {}},
    {"900", 0, 900, {"900"}},
    {std::nullopt, 0, 0, {}},
    {std::nullopt, 1e12, std::numeric_limits<std::int32_t>::max(), {}},
};

std::vector<std::string> reportedScores(const ScriptedGameServices& services) {
    std::vector<std::string> scores;
    for (const std::string& call : servicestest::callsStartingWith(services, "reportScore ")) {
        // The score is the last word of the call line, so the text after the last space is taken.
        // The prefix itself ends in a space, so one is found in each line.
        scores.push_back(call.substr(call.rfind(' ') + 1));
    }
    return scores;
}

std::string describe(const ReconcileCase& c) {
    return "file " + c.bestScoreFile.value_or("none") + ", leaderboard " + std::to_string(c.leaderboard);
}

TEST(Reconciliation, TheFileReadFirstThenTheLeaderboardScore) {
    for (const ReconcileCase& c : RECONCILE_CASES) {
        SCOPED_TRACE(describe(c));
        GameFixture::Options options;
        options.bestScoreFile = c.bestScoreFile;
        GameFixture fixture(options);
        servicestest::answerSignIn(fixture);
        // The answer below belongs to a request, so exactly one must have gone out at the sign-in.
        ASSERT_EQ(servicestest::callsStartingWith(fixture.services(), "requestPlayerScore ").size(), 1u);
        fixture.services().answerScore(c.leaderboard);
        fixture.turn();
        EXPECT_EQ(ScoreTemp::BEST_SCORE, c.best);
        EXPECT_EQ(reportedScores(fixture.services()), c.sent);
    }
}

// The answers are posted before the boot starts the file's read, so they arrive first.
TEST(Reconciliation, TheLeaderboardScoreFirstThenTheFileRead) {
    for (const ReconcileCase& c : RECONCILE_CASES) {
        SCOPED_TRACE(describe(c));
        GameFixture::Options options;
        options.bestScoreFile = c.bestScoreFile;
        // Stays empty until a loaded score arrives, which tells "no answer came" from "the best
        // was 0". It is declared before the fixture because the listener writes to it by
        // reference.
        std::optional<int> bestWhenTheScoreCame;
        options.beforeBoot = [&](testsupport::Headless&) {
            // The fixture is still being constructed here, so the services are reached through the
            // global instance.
            auto& services = dynamic_cast<ScriptedGameServices&>(ext::GameServices::instance());
            services.answerSignIn(true);
            services.answerScore(c.leaderboard);
            // Registered before the game's own listener, so it sees the best as it was.
            services.on<ext::GameServicesEvent>(ext::GameServicesEvent::ON_RESPONSE, [&](ext::GameServicesEvent& e) {
                if (e.responseCode == ext::GameServicesResponse::SCORE_LOADED) {
                    bestWhenTheScoreCame = ScoreTemp::BEST_SCORE;
                }
            });
        };
        GameFixture fixture(options);
        fixture.frames(2);
        ASSERT_TRUE(bestWhenTheScoreCame.has_value());
        // For the cases with a file above 0, this is the proof of the order: had the file been
        // read first, the best would already be its number.
        EXPECT_EQ(*bestWhenTheScoreCame, 0) << "the file was read before the score came";
        EXPECT_EQ(ScoreTemp::BEST_SCORE, c.best);
        EXPECT_EQ(reportedScores(fixture.services()), c.sent);
    }
}

// One way to answer the score request that the game must pass over, with the name used in the
// trace.
struct IgnoredAnswer {
    std::string name;
    std::function<void(ScriptedGameServices&)> answer;
};

TEST(Reconciliation, AnAnswerWithoutAUsableScoreChangesNothing) {
    using ext::GameServicesEvent;
    using ext::GameServicesResponse;
    auto loaded = [](double raw) {
        // The number is captured by value because the returned function runs after loaded has
        // ended.
        return [raw](ScriptedGameServices& s) {
            s.answer(GameServicesEvent(GameServicesResponse::SCORE_LOADED, ext::ScoreRecord{"", {}, {}, raw}));
        };
    };
    const std::vector<IgnoredAnswer> answers = {
        {"loaded without a record",
         [](ScriptedGameServices& s) { s.answer(GameServicesEvent(GameServicesResponse::SCORE_LOADED)); }},
        {"unknown", [](ScriptedGameServices& s) { s.answerScore(std::nullopt); }},
        {"failed", [](ScriptedGameServices& s) { s.answerScoreFailed(); }},
        {"not a number", loaded(std::nan(""))},
        {"infinite", loaded(std::numeric_limits<double>::infinity())},
        {"negative", loaded(-40)},
        {"an answer the game does not know",
         [](ScriptedGameServices& s) { s.answer(GameServicesEvent(static_cast<GameServicesResponse>(99))); }},
    };
    // Without a file the best to be preserved is 0, and with one it is 300, so both a wrong take
    // and a wrong overwrite would show.
    for (const std::optional<std::string>& file : {std::optional<std::string>(), std::optional<std::string>("300")}) {
        for (const IgnoredAnswer& a : answers) {
            SCOPED_TRACE(a.name + " with file " + file.value_or("none"));
            GameFixture::Options options;
            options.bestScoreFile = file;
            GameFixture fixture(options);
            servicestest::answerSignIn(fixture);
            const int best = ScoreTemp::BEST_SCORE;
            a.answer(fixture.services());
            fixture.turn();
            EXPECT_EQ(ScoreTemp::BEST_SCORE, best);
            // With the file at 300 there is a best worth reporting, yet an unusable answer gives
            // nothing to compare it with, so no report may go out.
            EXPECT_TRUE(reportedScores(fixture.services()).empty());
            // A usable answer after it is still taken.
            fixture.services().answerScore(100);
            fixture.turn();
            // Without a file 100 is taken. With one, 300 stays and, being above 100, is reported.
            EXPECT_EQ(ScoreTemp::BEST_SCORE, file ? 300 : 100);
            EXPECT_EQ(reportedScores(fixture.services()),
                      file ? std::vector<std::string>{"300"} : std::vector<std::string>{});
        }
    }
}

} // namespace
