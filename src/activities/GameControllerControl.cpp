/*
 * Turns button presses on the stage into calls on the shared player commands; buttons without a
 * case do nothing.
 */
#include "activities/GameControllerControl.hpp"

#include "runtime/GameControllerEvent.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

namespace game {

GameControllerControl::GameControllerControl(gpu::Engine& engine) : commands_(engine) {
    // The handler captures this, so it is tied to scope_, which is declared after commands_ and so
    // destroyed before it.
    rt::Runtime::current().stage().on<rt::GameControllerEvent>(
        rt::GameControllerEvent::BUTTON_DOWN, [this](rt::GameControllerEvent& e) { onButton(e.button); }, scope_);
}

void GameControllerControl::onButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        commands_.tap();
        break;
    case SDL_CONTROLLER_BUTTON_START:
        commands_.togglePause();
        break;
    case SDL_CONTROLLER_BUTTON_BACK:
        commands_.toggleMute();
        break;
    default:
        break;
    }
}

} // namespace game
