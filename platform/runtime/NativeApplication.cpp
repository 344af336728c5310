#include "runtime/NativeApplication.hpp"

#include <SDL.h>
#include <malloc.h>

namespace rt {

void NativeApplication::exit() {
    if (exitRequested_) return;
    exitRequested_ = true;
    Event event(Event::EXITING);
    dispatchEvent(event);
}

void NativeApplication::fail(const std::string& reason) {
    if (failure_.empty()) failure_ = reason;
    exit();
}

void NativeApplication::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Event event(active ? Event::ACTIVATE : Event::DEACTIVATE);
    dispatchEvent(event);
}

void NativeApplication::setSystemIdleMode(std::string_view mode) {
    idleMode_ = mode == KEEP_AWAKE ? KEEP_AWAKE : NORMAL;
    if (idleMode_ == KEEP_AWAKE) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void NativeApplication::collectGarbage() {
    ++garbageCollections_;
    malloc_trim(0);
}

} // namespace rt
