#include "services/AdsGame.hpp"

#include "Main.hpp"
#include "activities/Game.hpp"
#include "extension/AdsEvent.hpp"
#include "extension/GameServices.hpp"
#include "gpu/Engine.hpp"
#include "runtime/Scope.hpp"

namespace game {

namespace {

const Game* rootGame() {
    const gpu::Engine* engine = gpu::Engine::current();
    return engine ? dynamic_cast<const Game*>(engine->root().get()) : nullptr;
}

bool onMainScreen() {
    const Game* game = rootGame();
    return game && game->currentScreen == Game::MAIN_SCREEN;
}

} // namespace

void AdsGame::onAds(const ext::AdsEvent& event) {
    if (event.responseCode != ext::AdsResponse::BANNER_LOADED) return;
    isBannerLoaded = true;
    // Before the game exists, the next show() shows it.
    waitsForMainScreen = rootGame() && !onMainScreen();
    if (onMainScreen()) show();
}

void AdsGame::init() {
    ext::GameServices* services = Main::playGames;
    if (!services) return;
    listening.cancelAll();
    services->on<ext::AdsEvent>(ext::AdsEvent::ON_RESPONSE, [](ext::AdsEvent& e) { onAds(e); }, listening);
    ext::BannerOptions options;
    options.adUnitId = ADMOB_BANNER_AD_ID;
    options.size = ext::BannerSize::LARGE_BANNER;
    options.position = ext::BannerPosition::BOTTOM_CENTER;
    options.testDeviceId = "";
    options.testMode = false;
    services->initBanner(options);
    services->loadBanner();
}

void AdsGame::show() {
    if (!isBannerLoaded || !Main::playGames) return;
    if (waitsForMainScreen) {
        if (!onMainScreen()) return;
        waitsForMainScreen = false;
    }
    Main::playGames->showBanner();
}

void AdsGame::hide() {
    if (isBannerLoaded && Main::playGames && Main::playGames->isBannerShown()) Main::playGames->hideBanner();
}

} // namespace game
