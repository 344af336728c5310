#pragma once

#include "extension/AdsEvent.hpp"
#include "extension/BannerOptions.hpp"
#include "extension/GameServicesEvent.hpp"
#include "extension/ScoreRecord.hpp"
#include "extension/SignInOptions.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ext {

// The game services (sign-in, leaderboards, achievements) and the banner advertisement, as
// one object for the process. It dispatches a GameServicesEvent or an AdsEvent for every
// answer, always at a later loop turn on the main thread, never inside the call that asked.
// Operations that expect no answer give none, whatever happens.
class GameServices : public rt::EventDispatcher {
public:
    using Factory = std::function<std::unique_ptr<GameServices>()>;

    // Chooses how the process's services object is made, dropping any made before.
    static void install(Factory factory);
    // Drops the factory and the object.
    static void uninstall();
    // The services object of the running runtime, made on first use and ended with that
    // runtime, so a new runtime (a test's) gets a new one. Throws rt::Error when nothing is
    // installed, no runtime runs, or the object cannot be made (whatever the factory throws, or
    // a factory that makes none).
    static GameServices& instance();

    ~GameServices() override;

    // Keeps the options; signs in at once when they say so (one answer: signed in, or failed).
    virtual void initialize(const SignInOptions& options) = 0;
    // One answer: signed in, or sign-in failed.
    virtual void signIn() = 0;
    // The services' own screen for the leaderboard, over the game. No answer.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    // One answer: score loaded (with the player's entry), score unknown, or load failed.
    virtual void requestPlayerScore(const std::string& leaderboardId, TimeSpan span, Collection collection) = 0;
    virtual void reportScore(const std::string& leaderboardId, double score) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;

    // Sets the banner up, dropping any banner there was. No answer.
    virtual void initBanner(const BannerOptions& options) = 0;
    // One answer: banner loaded, or failed to load with an error code.
    virtual void loadBanner() = 0;
    // A banner that has not loaded is not shown.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool isBannerShown() const = 0;

protected:
    GameServices() = default;
    // Dispatched at the next loop turn, unless this object is gone by then.
    void answer(GameServicesEvent event);
    void answer(AdsEvent event);

private:
    template <class E>
    void post(E event);

    // Holds the answers not yet delivered.
    rt::Scope scope_;
};

} // namespace ext
