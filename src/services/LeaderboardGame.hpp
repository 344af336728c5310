#pragma once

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

private:
    static constexpr const char* QUILLMARSH_SCORE_ID = "CgkIq7m2rsMeEAIQAQ";
};

} // namespace game
