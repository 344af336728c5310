/*
 * Boots the game and ties it to the life of the application. initApp() builds the engine, then the
 * viewport, the listeners and the input controls that depend on it, and asks for the game services
 * last. Deactivation and activation work as a pair through pausedByDeactivation_, while the
 * answers of the game services arrive later as events and switch on the leaderboard and the ads.
 */
#include "Main.hpp"

#include "activities/Game.hpp"
#include "activities/GameControllerControl.hpp"
#include "activities/KeyboardControl.hpp"
#include "core/Registers.hpp"
#include "core/ScoreTemp.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "extension/GameServices.hpp"
#include "extension/GameServicesEvent.hpp"
#include "file/Files.hpp"
#include "gpu/Engine.hpp"
#include "runtime/Error.hpp"
#include "runtime/Letterbox.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"
#include "services/AdsGame.hpp"
#include "services/LeaderboardGame.hpp"
#include "sfx/MasterVolume.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

Main::Main() {
    // Each Main is a new run of the application: the class-wide state starts afresh.
    Registers::reset();
    // The qualified name is needed: the static member Main::stage hides the inherited method of
    // that name.
    if (DisplayObject::stage()) {
        initApp();
    } else {
        addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { initApp(); }, beforeBoot_);
    }
}

// Tears down against the order of the boot: first the listeners that capture this, then the two
// controls, which were built on the engine, and then the engine itself. The static pointers are
// cleared so that they do not outlive the run they belong to.
Main::~Main() {
    scope_.cancelAll();
    gameControllers_.reset();
    keyboard_.reset();
    engine_.reset();
    stage = nullptr;
    playGames = nullptr;
}

Game* Main::game() const { return engine_ ? dynamic_cast<Game*>(engine_->root().get()) : nullptr; }

rt::Rectangle Main::letterbox(double designWidth, double designHeight, double areaWidth, double areaHeight) {
    return rt::Letterbox::fit(designWidth, designHeight, areaWidth, areaHeight).area;
}

void Main::initApp() {
    rt::Runtime& runtime = rt::Runtime::current();
    Files::loadScore([](std::int32_t score) {
        // Without a positive stored score BEST_SCORE keeps its value and nothing is sent.
        if (score <= 0) return;
        ScoreTemp::BEST_SCORE = score;
        LeaderboardGame::sendBestScoreIfAhead();
    });
    beforeBoot_.cancelAll();
    engine_ = std::make_unique<gpu::Engine>(runtime, [] { return std::make_shared<Game>(); });
    engine_->start();
    // Needs engine_, so it follows the engine's creation; later changes of size come through the
    // RESIZE listener below.
    fitViewPort();
    runtime.stage().addEventListener(rt::Event::RESIZE, [this](rt::Event&) { fitViewPort(); }, scope_);
    runtime.application().addEventListener(rt::Event::DEACTIVATE, [this](rt::Event&) { onDeactivate(); }, scope_);
    runtime.application().addEventListener(rt::Event::ACTIVATE, [this](rt::Event&) { onActive(); }, scope_);
    stage = &runtime.stage();
    keyboard_ = std::make_unique<KeyboardControl>(*engine_);
    gameControllers_ = std::make_unique<GameControllerControl>(*engine_);
    initGooglePlayGameServices();
}

void Main::fitViewPort() {
    // The stage spans the window's width and its full-screen height on a phone; on other
    // proportions it keeps its own, letterboxed and centred.
    engine_->setViewPort(rt::Letterbox::of(rt::Runtime::current().stage()).area);
}

void Main::onDeactivate() {
    gameRef = game();
    // True just for a live round: on the game screen, not lost and not paused by the player. A
    // deactivation in the menu or after a loss therefore leaves nothing to resume.
    const bool playing = gameRef && gameRef->currentScreen == Game::GAME_SCREEN && !gameRef->isLose &&
                         !gameRef->playPause->isPaused();
    applyMasterVolume(SoundControl::isDisabled, gameRef && gameRef->playPause->isPaused(), false);
    if (gameRef) gameRef->pause();
    pausedByDeactivation_ = playing;
}

void Main::onActive() {
    gameRef = game();
    // A pause the player chose stays, silent, until the player resumes it.
    const bool playerPaused = gameRef && gameRef->playPause->isPaused();
    applyMasterVolume(SoundControl::isDisabled, playerPaused, true);
    // Both conditions matter: the first keeps activation from starting what deactivation did not
    // stop, the second respects the player's own pause. The flag is cleared either way, so it
    // serves one activation.
    if (gameRef && pausedByDeactivation_ && !playerPaused) gameRef->resume();
    pausedByDeactivation_ = false;
}

void Main::initGooglePlayGameServices() {
    try {
        playGames = &ext::GameServices::instance();
    } catch (const rt::Error& e) {
        rt::trace("game services unavailable: ", e.what());
        return;
    }
    // Listens before initialize(), so that no response to the sign-in can be missed.
    playGames->on<ext::GameServicesEvent>(
        ext::GameServicesEvent::ON_RESPONSE, [](ext::GameServicesEvent& e) { onGooglePlayGames(e); }, scope_);
    playGames->initialize(ext::SignInOptions{});
}

void Main::onGooglePlayGames(const ext::GameServicesEvent& event) {
    switch (event.responseCode) {
    case ext::GameServicesResponse::SIGNED_IN:
        // Set only here; until then the game sends no new best score and its score button opens no
        // leaderboard.
        googlePlayGameServicesEnabled = true;
        LeaderboardGame::getCurrentPlayerLeaderboardScore();
        AdsGame::init();
        break;
    case ext::GameServicesResponse::SIGN_IN_FAILED:
        // The ads start after a failed sign-in too, so they do not depend on the player's account.
        AdsGame::init();
        break;
    case ext::GameServicesResponse::SCORE_LOADED:
        if (event.score) LeaderboardGame::reconcile(event.score->rawScore);
        break;
    default:
        break;
    }
}

} // namespace game
