#pragma once

#include "extension/GameServices.hpp"

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Game services that answer only when the test says, each answer dispatched at the next loop
// turn as the real backends' are. Every call is recorded, in order, as a line of text:
//   "initialize savedGames=0 turnBasedMultiplayer=0 connectAtStart=1 maxAutoSignInAttempts=3 showPopups=1"
//   "signIn"  "showLeaderboard <id>"  "requestPlayerScore <id> ALL_TIME SOCIAL"
//   "reportScore <id> <score>"  "unlockAchievement <id>"
//   "initBanner <ad unit> LARGE_BANNER BOTTOM_CENTER testDevice=<id> testMode=0"
//   "loadBanner"  "showBanner"  "hideBanner"  "isBannerShown"
class ScriptedGameServices : public ext::GameServices {
public:
    // Any answer at all, such as a loaded score without its record.
    using ext::GameServices::answer;

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    void answerSignIn(bool signedIn);
    // For the score last asked for: loaded with this raw score, or unknown when there is none.
    void answerScore(std::optional<double> rawScore);
    void answerScoreFailed();
    // A banner that has loaded shows on showBanner() until hideBanner().
    void answerBannerLoaded();
    void answerBannerFailed(ext::AdError error = ext::AdError::NO_FILL);

    void initialize(const ext::SignInOptions& options) override;
    void signIn() override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void requestPlayerScore(const std::string& leaderboardId, ext::TimeSpan span, ext::Collection collection) override;
    void reportScore(const std::string& leaderboardId, double score) override;
    void unlockAchievement(const std::string& achievementId) override;
    void initBanner(const ext::BannerOptions& options) override;
    void loadBanner() override;
    void showBanner() override;
    void hideBanner() override;
    bool isBannerShown() const override;

private:
    mutable std::vector<std::string> calls_;
    ext::ScoreRecord lastRequest_;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
};

} // namespace testsupport
