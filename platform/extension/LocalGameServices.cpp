/*
 * Answers the game's service calls from this device: scores and achievements go through the player
 * profile, and the leaderboard and banner are drawn on the runtime's stage. Score and achievement
 * calls first pass signedIn(), which logs and refuses them until signIn() has run; the banner
 * calls do not. Results come back as events through answer().
 */
#include "extension/LocalGameServices.hpp"

#include "runtime/File.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"

namespace ext {

// stage_ is declared before banner_ and so is initialised first, which the banner's constructor
// argument relies on.
LocalGameServices::LocalGameServices()
    : stage_(rt::Runtime::current().stagePtr()),
      profile_(rt::File::applicationStorageDirectory().resolvePath(PlayerProfile::FILE_NAME)),
      banner_(*stage_) {}

// The overlay keeps a plain pointer to the stage, so it is closed here, while stage_ is still
// held; if it is not open this does nothing.
LocalGameServices::~LocalGameServices() { leaderboard_->close(); }

bool LocalGameServices::signedIn(const char* operation) const {
    if (!signedIn_) rt::debug("game services: ", operation, " before sign-in is ignored");
    return signedIn_;
}

void LocalGameServices::initialize(const SignInOptions& options) {
    if (options.signsInAtStart()) signIn();
}

void LocalGameServices::signIn() {
    signedIn_ = true;
    answer(GameServicesEvent(GameServicesResponse::SIGNED_IN));
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    if (signedIn("showLeaderboard")) leaderboard_->open(*stage_, profile_.best(leaderboardId));
}

// Answers once on each path: load failed when signed out, unknown when there is no best to give,
// loaded with the record otherwise.
void LocalGameServices::requestPlayerScore(const std::string& leaderboardId, TimeSpan span, Collection collection) {
    if (!signedIn("requestPlayerScore")) {
        answer(GameServicesEvent(GameServicesResponse::SCORE_LOAD_FAILED));
        return;
    }
    // On one device the player's own entry is the same in either collection; only the
    // all-time best is kept, so shorter spans have none.
    const std::optional<double> best = span == TimeSpan::ALL_TIME ? profile_.best(leaderboardId) : std::nullopt;
    if (!best) {
        answer(GameServicesEvent(GameServicesResponse::SCORE_UNKNOWN));
        return;
    }
    answer(GameServicesEvent(GameServicesResponse::SCORE_LOADED, ScoreRecord{leaderboardId, span, collection, *best}));
}

void LocalGameServices::reportScore(const std::string& leaderboardId, double score) {
    if (signedIn("reportScore")) profile_.report(leaderboardId, score);
}

void LocalGameServices::unlockAchievement(const std::string& achievementId) {
    if (signedIn("unlockAchievement")) profile_.unlock(achievementId, PlayerProfile::Clock::now());
}

void LocalGameServices::showBanner() {
    banner_.show();
    // The leaderboard screen stays over everything while it is open.
    if (leaderboard_->isOpen()) stage_->addChild(leaderboard_);
}

void LocalGameServices::initBanner(const BannerOptions& options) { banner_.setUp(options); }

void LocalGameServices::loadBanner() {
    // The delay is read at this call, so setBannerDelay() affects later loads. The callback uses
    // this object when the load ends.
    banner_.load(bannerDelayMs_, [this](AdError error) {
        answer(error == AdError::NONE ? AdsEvent(AdsResponse::BANNER_LOADED)
                                      : AdsEvent(AdsResponse::BANNER_FAILED_TO_LOAD, error));
    });
}

} // namespace ext
