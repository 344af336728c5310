#include "runtime/NativeApplication.hpp"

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

} // namespace rt
