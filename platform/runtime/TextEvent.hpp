#pragma once

#include "runtime/Event.hpp"

#include <string_view>

namespace rt {

// Text typed on the keyboard, whole as the input method composed it (an accented letter is one
// piece of text, never its dead key and its letter), or the text an input method is still
// composing, which it replaces with each report and commits as typed text (empty: nothing is
// being composed any longer). It goes where key events go.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";
    static constexpr std::string_view TEXT_COMPOSITION = "textComposition";

    TextEvent(std::string_view type, std::string_view typed, int cursor = 0)
        : Event(type, true), text(typed), compositionCursor(cursor) {}
    // UTF-8; valid while the event is dispatched.
    std::string_view text;
    // While composing: where the input method's cursor stands in the text, in characters.
    int compositionCursor;
};

} // namespace rt
