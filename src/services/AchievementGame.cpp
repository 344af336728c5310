#include "services/AchievementGame.hpp"

#include "Main.hpp"
#include "extension/GameServices.hpp"

namespace game {

bool AchievementGame::quillmarshBeginnerEnabled = true;
bool AchievementGame::quillmarshRunningEnabled = true;
bool AchievementGame::quillmarshProfessionalEnabled = true;
bool AchievementGame::quillmarshLegendaryEnabled = true;
bool AchievementGame::quillmarshInTheSkiesEnabled = true;
bool AchievementGame::quillmarshWithoutGravityEnabled = true;
bool AchievementGame::quillmarshFastEnabled = true;
bool AchievementGame::quillmarshOnMoonEnabled = true;

void AchievementGame::unlockAchievement(const char* achievementID) {
    if (Main::playGames) Main::playGames->unlockAchievement(achievementID);
}

void AchievementGame::unlockOnce(bool& flag, const char* achievementID) {
    if (!Main::googlePlayGameServicesEnabled || !flag) return;
    flag = false;
    unlockAchievement(achievementID);
}

void AchievementGame::resetFlags() {
    for (bool* flag : {&quillmarshBeginnerEnabled, &quillmarshRunningEnabled, &quillmarshProfessionalEnabled,
                       &quillmarshLegendaryEnabled, &quillmarshInTheSkiesEnabled, &quillmarshWithoutGravityEnabled,
                       &quillmarshFastEnabled, &quillmarshOnMoonEnabled}) {
        *flag = true;
    }
}

} // namespace game
