#pragma once

#include "elements/SheetWidget.hpp"
#include "textures/SheetRegions.hpp"

#include <memory>

namespace gpu {
class TouchEvent;
}

namespace game {

class Game;

// The pause toggle of the game screen: a touch that begins on it pauses the round (silencing
// the mixer unless the player muted sound) or resumes it. Its pivot is its top-right corner.
class PlayPause : public SheetWidget {
public:
    static constexpr const rt::Rectangle& regionPause = SheetRegions::PAUSE;
    static constexpr const rt::Rectangle& regionPlay = SheetRegions::PLAY;

    PlayPause();
    bool isPaused() const { return _isPaused; }

    std::shared_ptr<gpu::Image> imagePause;
    std::shared_ptr<gpu::Image> imagePlay;

private:
    void onTouch(const gpu::TouchEvent& event);

    bool _isPaused = false;
    Game* gameClass = nullptr;
};

} // namespace game
