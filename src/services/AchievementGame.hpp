#pragma once

namespace game {

// The game's achievements, each with a flag that lets it be sent once per run.
class AchievementGame {
public:
    AchievementGame() = delete;

    static constexpr const char* QUILLMARSH_BEGINNER_ID = "CgkIq7m2rsMeEAIQAg";
    static constexpr const char* QUILLMARSH_RUNNING_ID = "CgkIq7m2rsMeEAIQAw";
    static constexpr const char* QUILLMARSH_PROFESSIONAL_ID = "CgkIq7m2rsMeEAIQBA";
    static constexpr const char* QUILLMARSH_LEGENDARY_ID = "CgkIq7m2rsMeEAIQBQ";
    static constexpr const char* QUILLMARSH_IN_THE_SKIES_ID = "CgkIq7m2rsMeEAIQBg";
    static constexpr const char* QUILLMARSH_WITHOUT_GRAVITY_ID = "CgkIq7m2rsMeEAIQBw";
    static constexpr const char* QUILLMARSH_FAST_ID = "";
    static constexpr const char* QUILLMARSH_ON_MOON_ID = "";

    static bool quillmarshBeginnerEnabled;
    static bool quillmarshRunningEnabled;
    static bool quillmarshProfessionalEnabled;
    static bool quillmarshLegendaryEnabled;
    static bool quillmarshInTheSkiesEnabled;
    static bool quillmarshWithoutGravityEnabled;
    static bool quillmarshFastEnabled;
    static bool quillmarshOnMoonEnabled;

    static void unlockAchievement(const char* achievementID);
    // The callers' rule in one place: when signed in and the flag is still set, clear it and
    // send the unlock.
    static void unlockOnce(bool& flag, const char* achievementID);
};

} // namespace game
