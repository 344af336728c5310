#pragma once

#include "runtime/Event.hpp"

#include <string_view>

namespace rt {

// Text typed on the keyboard, whole as the input method composed it (an accented letter is one
// piece of text, never its dead key and its letter). It goes where key events go.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    TextEvent(std::string_view type, std::string_view typed) : Event(type, true), text(typed) {}
    // UTF-8; valid while the event is dispatched.
    std::string_view text;
};

} // namespace rt
