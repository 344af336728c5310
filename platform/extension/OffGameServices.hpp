#pragma once

#include "extension/GameServices.hpp"

namespace ext {

// No services: every sign-in fails, score requests fail and the banner never loads.
class OffGameServices : public GameServices {
public:
    void initialize(const SignInOptions& options) override;
    void signIn() override;
    void showLeaderboard(const std::string&) override {}
    void requestPlayerScore(const std::string& leaderboardId, TimeSpan span, Collection collection) override;
    void reportScore(const std::string&, double) override {}
    void unlockAchievement(const std::string&) override {}

    void initBanner(const BannerOptions&) override {}
    void loadBanner() override;
    void showBanner() override {}
    void hideBanner() override {}
    bool isBannerShown() const override { return false; }
};

} // namespace ext
