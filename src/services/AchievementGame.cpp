/*
 * Sends achievement unlocks through the services object when there is one; unlockOnce clears the
 * caller's flag before sending, so a repeat call with it stops early.
 */
#include "services/AchievementGame.hpp"

#include "Main.hpp"
#include "extension/GameServices.hpp"

namespace game {

void AchievementGame::unlockAchievement(const char* achievementID) {
    if (Main::playGames) Main::playGames->unlockAchievement(achievementID);
}

void AchievementGame::unlockOnce(bool& flag, const char* achievementID) {
    if (!Main::googlePlayGameServicesEnabled || !flag) return;
    flag = false;
    unlockAchievement(achievementID);
}

} // namespace game
