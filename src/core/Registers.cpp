#include "core/Registers.hpp"

#include "Main.hpp"
#include "core/FPS.hpp"
#include "core/ScoreTemp.hpp"
#include "core/Speed.hpp"
#include "elements/SoundControl.hpp"
#include "services/AchievementGame.hpp"
#include "services/AdsGame.hpp"
#include "services/LeaderboardGame.hpp"

namespace game {

namespace {
// Shared by the initialisers and reset(), so these two values cannot drift apart. This speed is
// not Tuning::START_SPEED, which is 3.
constexpr double SPEED_AT_START = 2.6;
constexpr std::int32_t FPSECOND_AT_START = 12;
} // namespace

double Speed::SPEED = SPEED_AT_START;
std::int32_t ScoreTemp::BEST_SCORE = 0;
std::int32_t FPS::FPSECOND = FPSECOND_AT_START;

rt::Stage* Main::stage = nullptr;
ext::GameServices* Main::playGames = nullptr;
bool Main::googlePlayGameServicesEnabled = false;

bool SoundControl::isDisabled = false;

bool AchievementGame::quillmarshBeginnerEnabled = true;
bool AchievementGame::quillmarshRunningEnabled = true;
bool AchievementGame::quillmarshProfessionalEnabled = true;
bool AchievementGame::quillmarshLegendaryEnabled = true;
bool AchievementGame::quillmarshInTheSkiesEnabled = true;
bool AchievementGame::quillmarshWithoutGravityEnabled = true;
bool AchievementGame::quillmarshFastEnabled = true;
bool AchievementGame::quillmarshOnMoonEnabled = true;

bool AdsGame::isBannerLoaded = false;
bool AdsGame::waitsForMainScreen = false;
rt::Scope AdsGame::listening;

// Begins empty, which is distinct from a score of zero.
std::optional<double> LeaderboardGame::playerScore;

void Registers::reset() {
    Speed::SPEED = SPEED_AT_START;
    ScoreTemp::BEST_SCORE = 0;
    FPS::FPSECOND = FPSECOND_AT_START;

    Main::stage = nullptr;
    Main::playGames = nullptr;
    Main::googlePlayGameServicesEnabled = false;

    SoundControl::isDisabled = false;

    for (bool* flag : {&AchievementGame::quillmarshBeginnerEnabled, &AchievementGame::quillmarshRunningEnabled,
                       &AchievementGame::quillmarshProfessionalEnabled, &AchievementGame::quillmarshLegendaryEnabled,
                       &AchievementGame::quillmarshInTheSkiesEnabled, &AchievementGame::quillmarshWithoutGravityEnabled,
                       &AchievementGame::quillmarshFastEnabled, &AchievementGame::quillmarshOnMoonEnabled}) {
        *flag = true;
    }

    AdsGame::isBannerLoaded = false;
    AdsGame::waitsForMainScreen = false;
    AdsGame::listening.cancelAll();

    LeaderboardGame::playerScore.reset();
}

} // namespace game
