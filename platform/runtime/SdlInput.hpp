#pragma once

union SDL_Event;

namespace rt {

class Runtime;

// Hands SDL's input events to the runtime, for every host alike: the mouse's primary button
// and its moves and the wheel (mouse events that a finger made are left to the finger), fingers, keys (F11
// toggles full screen), typed text and the text an input method is composing.
class SdlInput {
public:
    // How window coordinates map to the picture's pixels (they differ on high-density screens),
    // and the picture's size, across which fingers report 0 to 1.
    struct Geometry {
        double scaleX = 1;
        double scaleY = 1;
        int width = 0;
        int height = 0;
    };

    // Whether `event` was input (handed over or left out on purpose).
    bool deliver(const SDL_Event& event, Runtime& runtime, const Geometry& geometry);

private:
    bool mouseDown_ = false;
};

} // namespace rt
