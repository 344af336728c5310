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
#include <utility>
#include <vector>

namespace {

using namespace game;

// One class-wide value and the two things the test does with it. spoil must write something other
// than the starting value, and atStart tells whether that starting value is back; for SPEED these
// are 5.5 and 2.6.
struct Field {
    std::string name;
    std::function<void()> spoil;
    std::function<bool()> atStart;
};

// Every field but the achievements' flags; `stage` and `services` are some run's, to be forgotten.
std::vector<Field> fields(rt::Stage& stage, ext::GameServices& services) {
    // The two pointer entries capture references, so the stage and the services must outlive every
    // call of these functions.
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

// Pointers, so that the same list serves to clear the flags and to read them after the reset.
// These flags start out true, which is why they are spoilt with false.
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
    // Each field is checked right after it is spoilt: if the write had not changed it, the check
    // after the reset would pass without proving anything.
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
    // What a run learns, or its player chooses, each true once it has.
    const std::vector<std::pair<std::string, std::function<bool()>>> learnt = {
        {"signed in", [] { return Main::googlePlayGameServicesEnabled; }},
        {"banner loaded", [] { return AdsGame::isBannerLoaded; }},
        {"leaderboard entry", [] { return LeaderboardGame::playerScore.has_value(); }},
        {"best score", [] { return ScoreTemp::BEST_SCORE != 0; }},
        {"muted", [] { return SoundControl::isDisabled; }},
        {"beginner sent", [] { return !AchievementGame::quillmarshBeginnerEnabled; }},
    };
    {
        // The inner scope ends the first run completely before the second begins, as two runs in
        // one process would follow each other.
        testsupport::GameFixture first;
        first.services().answerSignIn(true);
        first.services().answerBannerLoaded();
        first.services().answerScore(500);
        first.turn();
        first.tap(*first.game().soundControl);
        first.startRound();
        // Every condition must hold here first, or finding it false in the second run would say
        // nothing about what carries over.
        for (const auto& [what, holds] : learnt) ASSERT_TRUE(holds()) << what;
    }
    testsupport::GameFixture second;
    // This test makes no call to Registers::reset itself, so the ending of one fixture and the
    // building of the next must have cleared all six.
    for (const auto& [what, holds] : learnt) EXPECT_FALSE(holds()) << what;
    // Both pointers must have been set anew for this run: the stage of the first one went away
    // with its fixture.
    EXPECT_EQ(Main::stage, &second.app().stage());
    EXPECT_EQ(Main::playGames, &ext::GameServices::instance());
}

} // namespace
