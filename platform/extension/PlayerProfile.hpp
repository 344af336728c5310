#pragma once

#include "runtime/File.hpp"

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace ext {

// This device's player record for the local services: the best score reported on each
// leaderboard and the achievements unlocked, each with when. It is read when made and written
// whole after every change, in one atomic replacement, so the file on disk is always a
// complete profile. Instances of the game sharing the file merge under a lock: a best score
// on disk never goes down and an unlock is never lost. A file that cannot be understood is set
// aside and a fresh profile started; one that is there but cannot be read is never written
// over; a write that fails leaves the previous file as it was.
class PlayerProfile {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* FILE_NAME = "playerProfile.json";
    // A profile that cannot be read is renamed to this, appended to its name.
    static constexpr const char* SET_ASIDE_SUFFIX = ".corrupt";

    explicit PlayerProfile(rt::File file);

    std::optional<double> best(const std::string& leaderboardId) const;
    // Keeps the higher of the best so far and `score`; true when the best rose.
    bool report(const std::string& leaderboardId, double score);

    std::optional<Clock::time_point> unlockedAt(const std::string& achievementId) const;
    // Records the first unlock, to the millisecond; unlocking again keeps that time. True when
    // newly unlocked.
    bool unlock(const std::string& achievementId, Clock::time_point when);

    const rt::File& file() const { return file_; }

private:
    void read();
    void setAside(const std::string& why);
    // Takes in what another instance stored since this one read the file.
    void mergeStored();
    void write();

    rt::File file_;
    bool unreadable_ = false;
    std::map<std::string, double> best_;
    std::map<std::string, Clock::time_point> unlocked_;
};

} // namespace ext
