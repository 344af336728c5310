/*
 * Flips the shared mute flag on a beginning touch, then passes it on to the master volume and
 * shows the matching picture.
 */
#include "elements/SoundControl.hpp"

#include "activities/Game.hpp"
#include "gpu/TouchEvent.hpp"
#include "elements/PlayPause.hpp"
#include "sfx/MasterVolume.hpp"

namespace game {

SoundControl::SoundControl() : SheetWidget(regionEnable, Horizontal::RIGHT, Vertical::TOP), imageEnable(image),
                               imageDisable(sheetImage(regionDisable)) {
    on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& e) { onTouch(e); });
}

void SoundControl::onTouch(const gpu::TouchEvent& event) {
    if (!event.getTouch(this, gpu::TouchPhase::BEGAN)) return;
    if (!gameClass) gameClass = dynamic_cast<Game*>(root());
    // Leaves before the flag flips, so flag, volume and picture stay in step.
    if (!gameClass) return;
    isDisabled = !isDisabled;
    // The pause state goes along, so that unmuting during a pause takes the pause into account;
    // with no pause control the game counts as running.
    applyMasterVolume(isDisabled, gameClass->playPause && gameClass->playPause->isPaused(), true);
    if (isDisabled) {
        showPicture(imageDisable, imageEnable);
    } else {
        showPicture(imageEnable, imageDisable);
    }
}

} // namespace game
