#pragma once

#include "runtime/Event.hpp"

namespace rt {

// A game controller's button pressed or released. button is SDL's game-controller button
// (SDL_CONTROLLER_BUTTON_A is the south face button); controller is the controller's SDL
// instance id. It goes to the stage.
class GameControllerEvent : public Event {
public:
    static constexpr std::string_view BUTTON_DOWN = "gameControllerEvent_buttonDown";
    static constexpr std::string_view BUTTON_UP = "gameControllerEvent_buttonUp";

    GameControllerEvent(std::string_view type, int buttonPressed, int controllerId)
        : Event(type), button(buttonPressed), controller(controllerId) {}
    int button;
    int controller;
};

} // namespace rt
