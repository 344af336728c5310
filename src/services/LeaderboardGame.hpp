#pragma once

#include <optional>

namespace game {

// The game's one leaderboard, the best scores, on the game services.
class LeaderboardGame {
public:
    LeaderboardGame() = delete;

    // The services' own leaderboard screen, over the game.
    static void showLeaderboard();
    // Asks for the player's all-time entry among friends; the answer comes to Main later.
    static void getCurrentPlayerLeaderboardScore();
    static void sendScore(double newScore);

    // The player's loaded entry against the best score: an empty best takes the entry's score
    // (the fraction cut off), and a best above it is sent. A raw score that is not a number of
    // zero or more is no score, and is ignored.
    static void reconcile(double rawScore);
    // Sends the best score if it is above the entry loaded this run: a best read from the file
    // after the entry came is reconciled all the same.
    static void sendBestScoreIfAhead();

    // The player's entry as loaded this run; none until a score is loaded.
    static std::optional<double> playerScore;

private:
    static constexpr const char* QUILLMARSH_SCORE_ID = "CgkIq7m2rsMeEAIQAQ";
};

} // namespace game
