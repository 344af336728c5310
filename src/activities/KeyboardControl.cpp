#include "activities/KeyboardControl.hpp"

#include "activities/Game.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "elements/StartButton.hpp"
#include "gpu/Engine.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

namespace game {

KeyboardControl::KeyboardControl(gpu::Engine& engine) : engine_(engine), touch_(engine) {
    rt::Runtime::current().stage().on<rt::KeyboardEvent>(
        rt::KeyboardEvent::KEY_DOWN,
        [this](rt::KeyboardEvent& e) {
            if (!e.repeat) onKey(e.keyCode);
        },
        scope_);
}

void KeyboardControl::onKey(int keyCode) {
    auto* game = dynamic_cast<Game*>(engine_.root().get());
    if (!game) return;
    // A copy: the tap below may change the screen.
    const std::string screen = game->currentScreen;
    switch (keyCode) {
    case SDLK_SPACE:
    case SDLK_UP:
        if (screen == Game::MAIN_SCREEN) {
            touch_.tap(game->startButtonControl().get());
        } else if (screen == Game::GAME_SCREEN) {
            touch_.tapPlay();
        } else {
            touch_.tap(game->restartButtonControl().get());
        }
        break;
    case SDLK_p:
    case SDLK_ESCAPE:
        if (screen == Game::GAME_SCREEN) touch_.tap(game->playPause.get());
        break;
    case SDLK_m:
        if (screen == Game::MAIN_SCREEN) touch_.tap(game->soundControl.get());
        break;
    default:
        break;
    }
}

} // namespace game
