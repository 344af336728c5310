#pragma once

#include <memory>

namespace gpu {
class DisplayObject;
}

namespace game {

// Blinks one widget at a time by its visibility: 200 ms hidden, 200 ms shown, until stopped.
class HideShowAnimation {
public:
    HideShowAnimation() = delete;

    // Makes `element` the blinking widget, beginning hidden; a widget blinking before keeps
    // the visibility it has.
    static void start(const std::shared_ptr<gpu::DisplayObject>& element);
    // Ends the blinking in whichever phase it is.
    static void stop();
};

} // namespace game
