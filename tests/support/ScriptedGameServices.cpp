/*
 * Each service call appends a line of text to a shared list, while the answer methods build the
 * events a test wants and pass them to the inherited answer(). Two pieces of state link the sides:
 * the last score request, which a loaded score is built from, and the banner flags. A score should
 * therefore be requested before it is answered, and a banner counts as shown only after
 * initBanner, answerBannerLoaded and showBanner in that order.
 */
#include "support/ScriptedGameServices.hpp"

#include <sstream>

namespace testsupport {

namespace {

const char* name(ext::TimeSpan span) {
    switch (span) {
    case ext::TimeSpan::DAILY: return "DAILY";
    case ext::TimeSpan::WEEKLY: return "WEEKLY";
    // The last enumerator leaves the switch for the return below it, so every path returns a name.
    // The banner functions follow the same pattern.
    case ext::TimeSpan::ALL_TIME: break;
    }
    return "ALL_TIME";
}

const char* name(ext::Collection collection) { return collection == ext::Collection::PUBLIC ? "PUBLIC" : "SOCIAL"; }

const char* name(ext::BannerSize size) {
    switch (size) {
    case ext::BannerSize::BANNER: return "BANNER";
    case ext::BannerSize::MEDIUM_RECTANGLE: return "MEDIUM_RECTANGLE";
    case ext::BannerSize::FULL_BANNER: return "FULL_BANNER";
    case ext::BannerSize::LEADERBOARD: return "LEADERBOARD";
    case ext::BannerSize::LARGE_BANNER: break;
    }
    return "LARGE_BANNER";
}

const char* name(ext::BannerPosition position) {
    switch (position) {
    case ext::BannerPosition::TOP_LEFT: return "TOP_LEFT";
    case ext::BannerPosition::TOP_CENTER: return "TOP_CENTER";
    case ext::BannerPosition::TOP_RIGHT: return "TOP_RIGHT";
    case ext::BannerPosition::CENTER: return "CENTER";
    case ext::BannerPosition::BOTTOM_LEFT: return "BOTTOM_LEFT";
    case ext::BannerPosition::BOTTOM_RIGHT: return "BOTTOM_RIGHT";
    case ext::BannerPosition::BOTTOM_CENTER: break;
    }
    return "BOTTOM_CENTER";
}

// Streams the parts left to right with default formatting: a bool prints as 0 or 1, and a double
// keeps six significant digits, so a score of 1234567 is recorded as 1.23457e+06.
template <class... Parts>
std::string line(const Parts&... parts) {
    std::ostringstream out;
    ((out << parts), ...);
    return out.str();
}

} // namespace

void ScriptedGameServices::answerSignIn(bool signedIn) {
    answer(ext::GameServicesEvent(signedIn ? ext::GameServicesResponse::SIGNED_IN
                                           : ext::GameServicesResponse::SIGN_IN_FAILED));
}

void ScriptedGameServices::answerScore(std::optional<double> rawScore) {
    if (!rawScore) {
        answer(ext::GameServicesEvent(ext::GameServicesResponse::SCORE_UNKNOWN));
        return;
    }
    // Starts from the remembered request so that the leaderboard, span and collection match what
    // was asked; only the raw score is replaced.
    ext::ScoreRecord record = lastRequest_;
    record.rawScore = *rawScore;
    answer(ext::GameServicesEvent(ext::GameServicesResponse::SCORE_LOADED, record));
}

void ScriptedGameServices::answerScoreFailed() {
    answer(ext::GameServicesEvent(ext::GameServicesResponse::SCORE_LOAD_FAILED));
}

void ScriptedGameServices::answerBannerLoaded() {
    // Set at once, whereas the event waits for its dispatch, so a showBanner() made in between
    // already succeeds.
    bannerLoaded_ = true;
    answer(ext::AdsEvent(ext::AdsResponse::BANNER_LOADED));
}

// Leaves the banner flags alone: a banner that loaded earlier can still be shown after a failure.
void ScriptedGameServices::answerBannerFailed(ext::AdError error) {
    answer(ext::AdsEvent(ext::AdsResponse::BANNER_FAILED_TO_LOAD, error));
}

void ScriptedGameServices::initialize(const ext::SignInOptions& o) {
    calls_.push_back(line("initialize savedGames=", o.savedGames, " turnBasedMultiplayer=", o.turnBasedMultiplayer,
                          " connectAtStart=", o.connectAtStart, " maxAutoSignInAttempts=", o.maxAutoSignInAttempts,
                          " showPopups=", o.showPopups));
}

void ScriptedGameServices::signIn() { calls_.push_back("signIn"); }

void ScriptedGameServices::showLeaderboard(const std::string& leaderboardId) {
    calls_.push_back(line("showLeaderboard ", leaderboardId));
}

void ScriptedGameServices::requestPlayerScore(const std::string& leaderboardId, ext::TimeSpan span,
                                              ext::Collection collection) {
    calls_.push_back(line("requestPlayerScore ", leaderboardId, " ", name(span), " ", name(collection)));
    // The 0 holds the score's place until answerScore() fills it in. A second request overwrites
    // the first, so only the latest can be answered with its record.
    lastRequest_ = ext::ScoreRecord{leaderboardId, span, collection, 0};
}

void ScriptedGameServices::reportScore(const std::string& leaderboardId, double score) {
    calls_.push_back(line("reportScore ", leaderboardId, " ", score));
}

void ScriptedGameServices::unlockAchievement(const std::string& achievementId) {
    calls_.push_back(line("unlockAchievement ", achievementId));
}

void ScriptedGameServices::initBanner(const ext::BannerOptions& o) {
    calls_.push_back(line("initBanner ", o.adUnitId, " ", name(o.size), " ", name(o.position),
                          " testDevice=", o.testDeviceId, " testMode=", o.testMode));
    // A load answered for an earlier banner does not count for the new one.
    bannerLoaded_ = bannerShown_ = false;
}

void ScriptedGameServices::loadBanner() { calls_.push_back("loadBanner"); }

void ScriptedGameServices::showBanner() {
    calls_.push_back("showBanner");
    // Before a load this leaves the banner hidden, and a later load does not reveal it:
    // showBanner() has to be called again.
    bannerShown_ = bannerLoaded_;
}

void ScriptedGameServices::hideBanner() {
    calls_.push_back("hideBanner");
    bannerShown_ = false;
}

bool ScriptedGameServices::isBannerShown() const {
    // The query is recorded too, which is why the list is mutable; tests comparing whole call
    // lists see every poll.
    calls_.push_back("isBannerShown");
    return bannerShown_;
}

} // namespace testsupport
