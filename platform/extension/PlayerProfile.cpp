/*
 * Keeps best scores and unlock times in two maps, loaded from a JSON file at construction.
 * report() and unlock() change a map first and then call write(), which takes the file lock,
 * merges what the file now holds into the maps and replaces the file with the result. Lookups are
 * answered from memory alone. unreadable_, set when the first read fails with an I/O error, turns
 * write() into a no-op for the life of the object.
 */
#include "extension/PlayerProfile.hpp"

#include "runtime/Error.hpp"
#include "runtime/FileLock.hpp"
#include "runtime/Trace.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ext {

namespace {

using nlohmann::json;
using Milliseconds = std::chrono::milliseconds;

// The file's shape:
//   {"leaderboards": {"<id>": {"best": 1234}},
//    "achievements": {"<id>": {"unlockedAt": <milliseconds since 1970, UTC>}}}
constexpr const char* LEADERBOARDS = "leaderboards";
constexpr const char* BEST = "best";
constexpr const char* ACHIEVEMENTS = "achievements";
constexpr const char* UNLOCKED_AT = "unlockedAt";

// A missing section counts as empty, while one of the wrong type throws. The empty object is
// static so that the returned reference stays valid while the caller iterates over it.
const json& section(const json& profile, const char* name) {
    static const json none = json::object();
    const auto found = profile.find(name);
    if (found == profile.end()) return none;
    if (!found->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
    return *found;
}

// The leaderboards and achievements of a profile's text; throws std::exception when the text
// is not a profile.
void parse(const std::string& text, std::map<std::string, double>& best,
           std::map<std::string, PlayerProfile::Clock::time_point>& unlocked) {
    const json profile = json::parse(text);
    if (!profile.is_object()) throw std::runtime_error("not an object");
    for (const auto& [id, entry] : section(profile, LEADERBOARDS).items()) {
        // A missing key or a value of the wrong type throws here, so one bad entry makes the whole
        // text count as damaged.
        const double score = entry.at(BEST).get<double>();
        if (!std::isfinite(score)) throw std::runtime_error("the best on " + id + " is not a number");
        best[id] = score;
    }
    for (const auto& [id, entry] : section(profile, ACHIEVEMENTS).items()) {
        unlocked[id] = PlayerProfile::Clock::time_point(Milliseconds(entry.at(UNLOCKED_AT).get<std::int64_t>()));
    }
}

} // namespace

PlayerProfile::PlayerProfile(rt::File file) : file_(std::move(file)) { read(); }

// No contents leaves the maps empty, an I/O error also bars saving, and text that does not parse
// is set aside.
void PlayerProfile::read() {
    std::optional<std::string> text;
    try {
        text = file_.readContents();
    } catch (const rt::IOError& e) {
        // It may hold more than this run will: keep it as it is.
        unreadable_ = true;
        rt::trace("game services profile not read: ", e.what(), "; playing on without saving over it");
        return;
    }
    if (!text) return;
    // Parsed into locals, because parse() may throw after filling part of them; the members change
    // only once the whole text is accepted.
    std::map<std::string, double> best;
    std::map<std::string, Clock::time_point> unlocked;
    try {
        parse(*text, best, unlocked);
    } catch (const std::exception& e) {
        setAside(e.what());
        return;
    }
    best_ = std::move(best);
    unlocked_ = std::move(unlocked);
}

// A failed move is only logged. unreadable_ stays false either way, so the next change is saved
// under the original name.
void PlayerProfile::setAside(const std::string& why) {
    const rt::File aside(file_.path().string() + SET_ASIDE_SUFFIX);
    try {
        file_.moveTo(aside, true);
        rt::trace("game services profile ", file_.nativePath(), " is unreadable (", why, "); set aside as ",
                  aside.nativePath(), ", starting a fresh one");
    } catch (const rt::IOError& e) {
        rt::trace("game services profile ", file_.nativePath(), " is unreadable (", why, ") and cannot be set aside (",
                  e.what(), "); starting a fresh one");
    }
}

// Called with the file lock held. An I/O error from reading is left to write(), which then saves
// nothing, so unseen contents are not replaced.
void PlayerProfile::mergeStored() {
    const std::optional<std::string> text = file_.readContents();
    if (!text) return;
    std::map<std::string, double> best;
    std::map<std::string, Clock::time_point> unlocked;
    try {
        parse(*text, best, unlocked);
    } catch (const std::exception&) {
        return; // damaged since it was read: this run's profile replaces it
    }
    for (const auto& [id, score] : best) {
        // emplace() leaves an existing entry alone and returns it, so the two values can be
        // compared: 120 here and 150 on disk give 150. For unlocks below, the earlier time wins.
        const auto [mine, added] = best_.emplace(id, score);
        if (!added) mine->second = std::max(mine->second, score);
    }
    for (const auto& [id, when] : unlocked) {
        const auto [mine, added] = unlocked_.emplace(id, when);
        if (!added) mine->second = std::min(mine->second, when);
    }
}

void PlayerProfile::write() {
    if (unreadable_) return;
    try {
        // Another instance of the game may share the file: what it stored meanwhile is kept.
        const rt::FileLock lock(file_);
        // The merge and the replacement happen under one lock; otherwise another instance could
        // save in between and have its changes overwritten.
        mergeStored();
        json profile = {{LEADERBOARDS, json::object()}, {ACHIEVEMENTS, json::object()}};
        for (const auto& [id, score] : best_) profile[LEADERBOARDS][id] = {{BEST, score}};
        for (const auto& [id, when] : unlocked_) {
            profile[ACHIEVEMENTS][id] = {
                {UNLOCKED_AT, std::chrono::duration_cast<Milliseconds>(when.time_since_epoch()).count()}};
        }
        file_.replaceContents(profile.dump(2) + "\n");
    } catch (const rt::IOError& e) {
        // The maps keep the change, so the next successful write() stores it too.
        rt::trace("game services profile not saved: ", e.what());
    }
}

std::optional<double> PlayerProfile::best(const std::string& leaderboardId) const {
    const auto found = best_.find(leaderboardId);
    if (found == best_.end()) return std::nullopt;
    return found->second;
}

// An equal score is no improvement: with a best of 100, reporting 100 returns false and 120
// returns true. True speaks of the best in memory, even if saving failed.
bool PlayerProfile::report(const std::string& leaderboardId, double score) {
    // JSON has no form for infinities or NaN, and parse() would reject the whole file over one.
    if (!std::isfinite(score)) return false;
    const auto found = best_.find(leaderboardId);
    if (found != best_.end() && found->second >= score) return false;
    best_[leaderboardId] = score;
    write();
    return true;
}

std::optional<PlayerProfile::Clock::time_point> PlayerProfile::unlockedAt(const std::string& achievementId) const {
    const auto found = unlocked_.find(achievementId);
    if (found == unlocked_.end()) return std::nullopt;
    return found->second;
}

bool PlayerProfile::unlock(const std::string& achievementId, Clock::time_point when) {
    // Kept as the file keeps it, to the millisecond.
    if (!unlocked_.emplace(achievementId, std::chrono::time_point_cast<Milliseconds>(when)).second) return false;
    write();
    return true;
}

} // namespace ext
