/*
 * Turns each SDL input event into calls on the runtime. Mouse positions are scaled from window
 * coordinates to picture pixels, and finger positions from fractions of the picture's size. The
 * mouse is pointer 0, and mouseDown_ carries its press from one event to the next. The result is
 * true for every event type handled here, even when nothing is passed on, and false for other
 * types, which the caller may still handle.
 */
#include "runtime/SdlInput.hpp"

#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

namespace rt {

namespace {

KeyModifiers modifiers(Uint16 held) {
    return {(held & KMOD_SHIFT) != 0, (held & KMOD_CTRL) != 0, (held & KMOD_ALT) != 0};
}

bool shiftHeld() { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

} // namespace

bool SdlInput::deliver(const SDL_Event& e, Runtime& runtime, const Geometry& g) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        mouseDown_ = true;
        // A swallowed press from the native window is replayed first as a complete click, so
        // pointer 0 gets its DOWN and UP in pairs before the new DOWN.
        if (const auto swallowed = runtime.nativeWindow().takeSwallowedPress()) {
            runtime.pointer({0, PointerPhase::DOWN, swallowed->x, swallowed->y});
            runtime.pointer({0, PointerPhase::UP, swallowed->x, swallowed->y});
        }
        runtime.pointer({0, PointerPhase::DOWN, e.button.x * g.scaleX, e.button.y * g.scaleY, shiftHeld()});
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        runtime.pointer({0, mouseDown_ ? PointerPhase::MOVE : PointerPhase::HOVER, e.motion.x * g.scaleX,
                         e.motion.y * g.scaleY, shiftHeld()});
        return true;
    case SDL_MOUSEBUTTONUP:
        // A release with no press recorded here is dropped, so the runtime gets no UP from the
        // mouse without an earlier DOWN.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
        mouseDown_ = false;
        runtime.pointer({0, PointerPhase::UP, e.button.x * g.scaleX, e.button.y * g.scaleY, shiftHeld()});
        return true;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // A flipped wheel reports the opposite sign, so it is negated: a preciseY of 1 becomes -1
        // step.
        const double steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        runtime.wheel(mx * g.scaleX, my * g.scaleY, steps);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::DOWN
                                   : e.type == SDL_FINGERUP ? PointerPhase::UP
                                                            : PointerPhase::MOVE;
        // Finger ids are large and arbitrary; keep them apart from the mouse's 0.
        const int id = 1 + static_cast<int>(static_cast<unsigned long long>(e.tfinger.fingerId) % 1000000);
        // Half way across a picture 800 pixels wide, 0.5 becomes 400.
        runtime.pointer({id, phase, e.tfinger.x * g.width, e.tfinger.y * g.height});
        return true;
    }
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
            // Holding F11 sends repeats; only the first press toggles, or the window would flicker
            // between modes.
            if (!e.key.repeat) runtime.toggleFullScreen();
            return true;
        }
        runtime.key(KeyboardEvent::KEY_DOWN, e.key.keysym.sym, e.key.repeat != 0, modifiers(e.key.keysym.mod));
        return true;
    case SDL_KEYUP:
        runtime.key(KeyboardEvent::KEY_UP, e.key.keysym.sym, false, modifiers(e.key.keysym.mod));
        return true;
    case SDL_TEXTINPUT:
        runtime.textInput(e.text.text);
        return true;
    case SDL_TEXTEDITING:
        runtime.textComposition(e.edit.text, e.edit.start);
        return true;
    default:
        return false;
    }
}

} // namespace rt
