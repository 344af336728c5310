/*
 * Keeps the score and the tap allowance of a round. Taps are spent by tap() until land() or
 * begin() gives them back, and land() also rearms the bonus of reachSky(). Both reachSky() and
 * tick() raise the score, but its thresholds are tested in tick() alone.
 */
#include "activities/Round.hpp"

#include "core/Tuning.hpp"
#include "services/AchievementGame.hpp"

namespace game {

namespace {

constexpr std::int32_t TICK_POINTS = 7;
constexpr std::int32_t SKY_POINTS = 100;

// The achievements of the score, checked in this order at every tick.
struct ScoreAchievement {
    std::int32_t score;
    bool& flag;
    const char* id;
};
const ScoreAchievement scoreAchievements[] = {
    {600, AchievementGame::quillmarshRunningEnabled, AchievementGame::QUILLMARSH_RUNNING_ID},
    {1200, AchievementGame::quillmarshProfessionalEnabled, AchievementGame::QUILLMARSH_PROFESSIONAL_ID},
    {1800, AchievementGame::quillmarshLegendaryEnabled, AchievementGame::QUILLMARSH_LEGENDARY_ID},
};

} // namespace

bool Round::tap() {
    // Counted even past the limit: with TOTAL_TAP at 4, the fourth tap returns true and the fifth
    // false.
    ++tapCount_;
    return tapCount_ <= Tuning::TOTAL_TAP;
}

bool Round::land() {
    tapCount_ = 0;
    characterOutTop = false;
    // Read before the flag is set, so a second landing without fly() in between returns false.
    const bool cameToRest = !characterIsStoped_;
    characterIsStoped_ = true;
    return cameToRest;
}

bool Round::reachSky() {
    if (characterOutTop) return false;
    characterOutTop = true;
    score_ += SKY_POINTS;
    AchievementGame::unlockOnce(AchievementGame::quillmarshInTheSkiesEnabled,
                                AchievementGame::QUILLMARSH_IN_THE_SKIES_ID);
    return true;
}

void Round::tick() {
    score_ += TICK_POINTS;
    for (const ScoreAchievement& achievement : scoreAchievements) {
        // At least, not equal, because steps of 7 can jump a threshold: 595 is followed by 602.
        if (score_ >= achievement.score) AchievementGame::unlockOnce(achievement.flag, achievement.id);
    }
}

} // namespace game
