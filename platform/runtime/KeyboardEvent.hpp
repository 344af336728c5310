#pragma once

#include "runtime/Event.hpp"

namespace rt {

// Which modifier keys were held with a key.
struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A key pressed or released. keyCode is the key's SDL keycode. It goes to the object that has
// the keyboard focus and then up its containers to the stage, or to the stage alone when
// nothing has the focus.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, int code, bool isRepeat = false, KeyModifiers modifiers = {})
        : Event(type, true), keyCode(code), repeat(isRepeat), shiftKey(modifiers.shift), ctrlKey(modifiers.ctrl),
          altKey(modifiers.alt) {}
    int keyCode;
    bool repeat;
    bool shiftKey;
    bool ctrlKey;
    bool altKey;
};

} // namespace rt
