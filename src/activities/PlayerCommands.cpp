/*
 * Turns each command into a tap on a control looked up afresh in the screen table, so it follows
 * whatever screen is current at that moment. With no row for that screen, nothing is touched.
 */
#include "activities/PlayerCommands.hpp"

#include "activities/Game.hpp"
#include "gpu/Engine.hpp"

namespace game {

namespace {

const ScreenTable::Screen* currentScreen(gpu::Engine& engine) {
    // Null when the root is not a Game, or when its current screen's name has no row.
    const auto* game = dynamic_cast<const Game*>(engine.root().get());
    return game ? game->screens().find(game->currentScreen) : nullptr;
}

} // namespace

void PlayerCommands::tap() const {
    const ScreenTable::Screen* screen = currentScreen(engine_);
    if (!screen) return;
    if (screen->goOn) {
        touch_.tap(screen->goOn);
    } else {
        touch_.tapPlay();
    }
}

void PlayerCommands::togglePause() const {
    const ScreenTable::Screen* screen = currentScreen(engine_);
    if (screen && screen->pause) touch_.tap(screen->pause);
}

void PlayerCommands::toggleMute() const {
    const ScreenTable::Screen* screen = currentScreen(engine_);
    if (screen && screen->mute) touch_.tap(screen->mute);
}

} // namespace game
