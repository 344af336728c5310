#include "services/AdsGame.hpp"

#include "Main.hpp"
#include "activities/Game.hpp"
#include "extension/AdsEvent.hpp"
#include "extension/GameServices.hpp"
#include "gpu/Engine.hpp"
#include "runtime/Runtime.hpp"

#include <cstdint>

namespace game {

bool AdsGame::isBannerLoaded = false;

namespace {

// The runtime whose services object AdsGame listens to; each run has its own object.
std::uint64_t listeningIn = 0;

void onAds(const ext::AdsEvent& event) {
    if (event.responseCode != ext::AdsResponse::BANNER_LOADED) return;
    AdsGame::isBannerLoaded = true;
    const gpu::Engine* engine = gpu::Engine::current();
    const auto* game = engine ? dynamic_cast<const Game*>(engine->root().get()) : nullptr;
    if (game && game->currentScreen == Game::MAIN_SCREEN) AdsGame::show();
}

} // namespace

void AdsGame::init() {
    ext::GameServices* services = Main::playGames;
    if (!services) return;
    if (listeningIn != rt::Runtime::current().id()) {
        services->on<ext::AdsEvent>(ext::AdsEvent::ON_RESPONSE, [](ext::AdsEvent& e) { onAds(e); });
        listeningIn = rt::Runtime::current().id();
    }
    ext::BannerOptions options;
    options.adUnitId = ADMOB_BANNER_AD_ID;
    options.size = ext::BannerSize::LARGE_BANNER;
    options.position = ext::BannerPosition::BOTTOM_CENTER;
    services->initBanner(options);
    services->loadBanner();
}

void AdsGame::show() {
    if (isBannerLoaded && Main::playGames) Main::playGames->showBanner();
}

void AdsGame::hide() {
    if (isBannerLoaded && Main::playGames && Main::playGames->isBannerShown()) Main::playGames->hideBanner();
}

} // namespace game
