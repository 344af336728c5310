#pragma once

#include "elements/SheetWidget.hpp"

#include <memory>

namespace gpu {
class TouchEvent;
}

namespace game {

class Game;

// The sound toggle of the main screen: a touch that begins on it mutes or unmutes every sound
// through the global mixer; what plays goes on playing silently. Its pivot is its top-right corner.
class SoundControl : public SheetWidget {
public:
    static constexpr rt::Rectangle regionEnable{922.7, 128.75, 26.25, 28.25};
    static constexpr rt::Rectangle regionDisable{922.95, 169.75, 26.25, 28.25};

    // Muted by the player. Not stored: every run begins with sound on.
    static bool isDisabled;

    SoundControl();

    std::shared_ptr<gpu::Image> imageEnable;
    std::shared_ptr<gpu::Image> imageDisable;

private:
    void onTouch(const gpu::TouchEvent& event);
    Game* gameClass = nullptr;
};

} // namespace game
