#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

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
    static constexpr const rt::Rectangle& regionEnable = SheetRegions::SOUND_ENABLE;
    static constexpr const rt::Rectangle& regionDisable = SheetRegions::SOUND_DISABLE;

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
