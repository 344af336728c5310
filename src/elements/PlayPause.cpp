/*
 * Turns a beginning touch into a switch between paused and running. The flag flips first, then the
 * character's animation, the master volume, the picture and the game follow it.
 */
#include "elements/PlayPause.hpp"

#include "Character.hpp"
#include "activities/Game.hpp"
#include "elements/SoundControl.hpp"
#include "gpu/TouchEvent.hpp"
#include "sfx/MasterVolume.hpp"

namespace game {

// The base has already added `image`, the pause picture; the play picture stays off the display
// list until the first pause.
PlayPause::PlayPause() : SheetWidget(regionPause, Horizontal::RIGHT, Vertical::TOP), imagePause(image),
                         imagePlay(sheetImage(regionPlay)) {
    on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& e) { onTouch(e); });
}

void PlayPause::onTouch(const gpu::TouchEvent& event) {
    if (!event.getTouch(this, gpu::TouchPhase::BEGAN)) return;
    // Looked up on a touch and kept, since a widget under construction has no parent to reach the
    // game through.
    if (!gameClass) gameClass = dynamic_cast<Game*>(root());
    if (!gameClass || gameClass->isLose) return;
    if (!_isPaused) {
        _isPaused = true;
        gameClass->character->stopAnimation();
        applyMasterVolume(SoundControl::isDisabled, _isPaused, true);
        showPicture(imagePlay, imagePause);
        gameClass->pause();
    } else {
        _isPaused = false;
        gameClass->character->playAnimation();
        applyMasterVolume(SoundControl::isDisabled, _isPaused, true);
        showPicture(imagePause, imagePlay);
        gameClass->resume();
    }
}

} // namespace game
