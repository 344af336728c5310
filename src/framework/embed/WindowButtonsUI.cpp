/*
 * Shows an instance of the library's window buttons class and passes a tap on each button to the
 * matching listener. The listener is read through a member pointer when the tap comes, so it can
 * be set or replaced after construction.
 */
#include "framework/embed/WindowButtonsUI.hpp"

#include "framework/embed/LibraryClass.hpp"
#include "runtime/TouchEvent.hpp"

namespace kavelin {

// UILibrary checks an instance against this list while loading. A part bound in the constructor
// must be named here as well, or its absence shows only when get() throws.
std::vector<rt::ModulePart> WindowButtonsUI::requiredParts() {
    return {{std::string(CLOSE), rt::ModulePart::Kind::BUTTON},
            {std::string(MAXIMIZE), rt::ModulePart::Kind::BUTTON},
            {std::string(MINIMIZE), rt::ModulePart::Kind::BUTTON}};
}

WindowButtonsUI::WindowButtonsUI(const LibraryClass& definition) : parts_(definition.instantiate()) {
    addChild(parts_.root());
    listen(CLOSE, &WindowButtonsUI::closeListener);
    listen(MAXIMIZE, &WindowButtonsUI::maxResListener);
    listen(MINIMIZE, &WindowButtonsUI::minimizeListener);
}

void WindowButtonsUI::listen(std::string_view part, std::function<void()> WindowButtonsUI::*listener) {
    parts_.get<rt::DisplayObject>(part)->on<rt::TouchEvent>(
        rt::TouchEvent::TOUCH_TAP,
        [this, listener](rt::TouchEvent&) {
            // A copy: closing ends the application, minimising may run the loop.
            const std::function<void()> run = this->*listener;
            // A button whose listener is not set ignores the tap.
            if (run) run();
        },
        scope_);
}

} // namespace kavelin
