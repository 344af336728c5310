/*
 * Passes score requests to the game services, skipping them when there is no services object, and
 * squares the loaded entry with the local best score.
 */
#include "services/LeaderboardGame.hpp"

#include "Main.hpp"
#include "core/ScoreTemp.hpp"
#include "extension/GameServices.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

void LeaderboardGame::showLeaderboard() {
    if (Main::playGames) Main::playGames->showLeaderboard(QUILLMARSH_SCORE_ID);
}

void LeaderboardGame::getCurrentPlayerLeaderboardScore() {
    if (Main::playGames) {
        Main::playGames->requestPlayerScore(QUILLMARSH_SCORE_ID, ext::TimeSpan::ALL_TIME, ext::Collection::SOCIAL);
    }
}

void LeaderboardGame::sendScore(double newScore) {
    if (Main::playGames) Main::playGames->reportScore(QUILLMARSH_SCORE_ID, newScore);
}

void LeaderboardGame::reconcile(double rawScore) {
    if (!std::isfinite(rawScore) || rawScore < 0) return;
    playerScore = rawScore;
    if (ScoreTemp::BEST_SCORE == 0) {
        // A score beyond the register's range is kept at its end.
        constexpr double MAX = std::numeric_limits<std::int32_t>::max();
        // Cutting and clamping come before the cast, so the value fits the integer: 41.9 becomes
        // 41, and 3e9 becomes 2147483647.
        ScoreTemp::BEST_SCORE = static_cast<std::int32_t>(std::min(std::trunc(rawScore), MAX));
    }
    // A best just taken from an entry of 41.9 is 41, which is not above it, so nothing is sent
    // back.
    sendBestScoreIfAhead();
}

void LeaderboardGame::sendBestScoreIfAhead() {
    if (playerScore && *playerScore < ScoreTemp::BEST_SCORE) sendScore(ScoreTemp::BEST_SCORE);
}

} // namespace game
