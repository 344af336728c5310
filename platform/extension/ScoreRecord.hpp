#pragma once

#include <string>

namespace ext {

// Which scores a leaderboard request covers: those of today, of this week, or of all time;
// among the player's friends (social) or everyone (public).
enum class TimeSpan { DAILY, WEEKLY, ALL_TIME };
enum class Collection { SOCIAL, PUBLIC };

// The player's own entry on a leaderboard, as a score request answers it.
struct ScoreRecord {
    std::string leaderboardId;
    TimeSpan span = TimeSpan::ALL_TIME;
    Collection collection = Collection::SOCIAL;
    double rawScore = 0;
};

} // namespace ext
