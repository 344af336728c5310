#pragma once

#include "extension/GameServices.hpp"
#include "extension/HouseBanner.hpp"
#include "extension/LeaderboardOverlay.hpp"
#include "extension/PlayerProfile.hpp"
#include "runtime/Stage.hpp"

#include <memory>

namespace ext {

// The services of this device alone. Sign-in always succeeds; scores and achievements go to
// the player profile in the application storage directory; the leaderboard screen and the
// banner are drawn on top of the native display list. Leaderboard and achievement calls
// before a sign-in are ignored (a score request then fails), as a signed-out player's are.
class LocalGameServices : public GameServices {
public:
    static constexpr double DEFAULT_BANNER_DELAY_MS = 1500;

    // Belongs to the running runtime: its stage, its storage directory, its clock.
    LocalGameServices();
    ~LocalGameServices() override;

    // How long a banner takes to load.
    void setBannerDelay(double ms) { bannerDelayMs_ = ms; }

    const PlayerProfile& profile() const { return profile_; }
    const LeaderboardOverlay& leaderboardScreen() const { return *leaderboard_; }
    const HouseBanner& banner() const { return banner_; }

    void initialize(const SignInOptions& options) override;
    void signIn() override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void requestPlayerScore(const std::string& leaderboardId, TimeSpan span, Collection collection) override;
    void reportScore(const std::string& leaderboardId, double score) override;
    void unlockAchievement(const std::string& achievementId) override;

    void initBanner(const BannerOptions& options) override;
    void loadBanner() override;
    void showBanner() override;
    void hideBanner() override { banner_.hide(); }
    bool isBannerShown() const override { return banner_.isShown(); }

private:
    bool signedIn(const char* operation) const;

    // Held, so that the overlays can always be taken off it, whichever goes first.
    std::shared_ptr<rt::Stage> stage_;
    bool signedIn_ = false;
    PlayerProfile profile_;
    std::shared_ptr<LeaderboardOverlay> leaderboard_ = std::make_shared<LeaderboardOverlay>();
    HouseBanner banner_;
    double bannerDelayMs_ = DEFAULT_BANNER_DELAY_MS;
};

} // namespace ext
