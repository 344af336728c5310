#pragma once

#include "runtime/Scope.hpp"

namespace ext {
class AdsEvent;
}

namespace game {

// The banner advertisement at the bottom of the main and game-over screens, shown only once
// it has loaded, and first on a main screen: one that loads during a round or on the
// game-over screen waits for the next main screen.
class AdsGame {
public:
    AdsGame() = delete;

    // Listens for the advertising answers (once on the services object, however often it is
    // called), sets the banner up and asks it to load.
    static void init();
    static void show();
    static void hide();

    static bool isBannerLoaded;

private:
    static void onAds(const ext::AdsEvent& event);

    // The one registration on the services object; init replaces it, the runtime's end cancels it.
    static rt::Scope listening;
    // A banner that loads while a round or the game-over screen shows first shows on the next
    // main screen.
    static bool waitsForMainScreen;

    friend class Registers;
    static constexpr const char* ADMOB_BANNER_AD_ID = "ca-app-pub-7301954862031475/4162839507";
};

} // namespace game
