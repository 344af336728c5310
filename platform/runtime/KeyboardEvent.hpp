#pragma once

#include "runtime/Event.hpp"

namespace rt {

// A key pressed or released, dispatched on the stage. keyCode is the key's SDL keycode.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, int code, bool isRepeat = false)
        : Event(type), keyCode(code), repeat(isRepeat) {}
    int keyCode;
    bool repeat;
};

} // namespace rt
