// The game's class-wide state between runs of the game in one process (a new runtime and a new
// Main each): nothing that a run learnt, or that its player chose, carries over into the next.
#include "Main.hpp"
#include "activities/Game.hpp"
#include "core/FPS.hpp"
#include "core/Registers.hpp"
#include "core/ScoreTemp.hpp"
#include "core/Speed.hpp"
#include "elements/SoundControl.hpp"
#include "extension/GameServices.hpp"
#include "services/AchievementGame.hpp"
#include "services/AdsGame.hpp"
#include "services/LeaderboardGame.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace game;

struct Field {
    std::string name;
    std::function<void()> spoil;
    std::function<bool()> atStart;
};

// Every field but the achievements' flags; `stage` and `services` are some run's, to be forgotten.
std::vector<Field> fields(rt::Stage& stage, ext::GameServices& services) {
    return {
    {"Speed::SPEED", [] { Speed::SPEED = 5.5; }, [] { return Speed::SPEED == 2.6; }},
    {"ScoreTemp::BEST_SCORE", [] { ScoreTemp::BEST_SCORE = 900; }, [] { return ScoreTemp::BEST_SCORE == 0; }},
    {"FPS::FPSECOND", [] { FPS::FPSECOND = 30; }, [] { return FPS::FPSECOND == 12; }},
    {"Main::stage", [&stage] { Main::stage = &stage; }, [] { return Main::stage == nullptr; }},
    {"Main::playGames", [&services] { Main::playGames = &services; }, [] { return Main::playGames == nullptr; }},
    {"Main::googlePlayGameServicesEnabled", [] { Main::googlePlayGameServicesEnabled = true; },
     [] { return !Main::googlePlayGameServicesEnabled; }},
    {"SoundControl::isDisabled", [] { SoundControl::isDisabled = true; }, [] { return !SoundControl::isDisabled; }},
    {"AdsGame::isBannerLoaded", [] { AdsGame::isBannerLoaded = true; }, [] { return !AdsGame::isBannerLoaded; }},
    {"LeaderboardGame::playerScore", [] { LeaderboardGame::playerScore = 500; },
     [] { return !LeaderboardGame::playerScore.has_value(); }},
    };
}

std::vector<bool*> achievementFlags() {
    return {&AchievementGame::quillmarshBeginnerEnabled,     &AchievementGame::quillmarshRunningEnabled,
            &AchievementGame::quillmarshProfessionalEnabled, &AchievementGame::quillmarshLegendaryEnabled,
            &AchievementGame::quillmarshInTheSkiesEnabled,   &AchievementGame::quillmarshWithoutGravityEnabled,
            &AchievementGame::quillmarshFastEnabled,         &AchievementGame::quillmarshOnMoonEnabled};
}

TEST(Registers, ResetPutsEveryFieldBackToItsValueAtTheStartOfTheProcess) {
    testsupport::Headless app;
    testsupport::ScriptedGameServices services;
    const std::vector<Field> all = fields(app.stage(), services);
    for (const Field& f : all) {
        f.spoil();
        EXPECT_FALSE(f.atStart()) << f.name << " was not spoilt";
    }
    for (bool* flag : achievementFlags()) *flag = false;
    Registers::reset();
    for (const Field& f : all) EXPECT_TRUE(f.atStart()) << f.name;
    for (bool* flag : achievementFlags()) EXPECT_TRUE(*flag);
}

TEST(Registers, ASecondRunOfTheGameStartsWhereTheProcessDid) {
    {
        testsupport::GameFixture first;
        first.services().answerSignIn(true);
        first.services().answerBannerLoaded();
        first.services().answerScore(500);
        first.turn();
        first.tap(*first.game().soundControl);
        first.startRound();
        ASSERT_TRUE(Main::googlePlayGameServicesEnabled);
        ASSERT_TRUE(AdsGame::isBannerLoaded);
        ASSERT_TRUE(LeaderboardGame::playerScore.has_value());
        ASSERT_EQ(ScoreTemp::BEST_SCORE, 500);
        ASSERT_TRUE(SoundControl::isDisabled);
        ASSERT_FALSE(AchievementGame::quillmarshBeginnerEnabled);
    }
    testsupport::GameFixture second;
    EXPECT_FALSE(Main::googlePlayGameServicesEnabled);
    EXPECT_FALSE(AdsGame::isBannerLoaded);
    EXPECT_FALSE(LeaderboardGame::playerScore.has_value());
    EXPECT_EQ(ScoreTemp::BEST_SCORE, 0);
    EXPECT_FALSE(SoundControl::isDisabled);
    EXPECT_TRUE(AchievementGame::quillmarshBeginnerEnabled);
    EXPECT_EQ(Main::stage, &second.app().stage());
    EXPECT_EQ(Main::playGames, &ext::GameServices::instance());
}

} // namespace
