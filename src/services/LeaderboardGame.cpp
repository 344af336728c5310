#include "services/LeaderboardGame.hpp"

#include "Main.hpp"
#include "extension/GameServices.hpp"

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

} // namespace game
