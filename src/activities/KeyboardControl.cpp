/*
 * Listens for key-down events on the stage and maps each key code to a player command, ignoring
 * other keys.
 */
#include "activities/KeyboardControl.hpp"

#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

namespace game {

KeyboardControl::KeyboardControl(gpu::Engine& engine) : commands_(engine) {
    rt::Runtime::current().stage().on<rt::KeyboardEvent>(
        rt::KeyboardEvent::KEY_DOWN,
        [this](rt::KeyboardEvent& e) {
            // A held key keeps sending key-downs; without this test, holding P would flip the
            // pause again and again.
            if (!e.repeat) onKey(e.keyCode);
        },
        scope_);
}

void KeyboardControl::onKey(int keyCode) {
    switch (keyCode) {
    case SDLK_SPACE:
    case SDLK_UP:
        commands_.tap();
        break;
    case SDLK_p:
    case SDLK_ESCAPE:
        commands_.togglePause();
        break;
    case SDLK_m:
        commands_.toggleMute();
        break;
    default:
        break;
    }
}

} // namespace game
