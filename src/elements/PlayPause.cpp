#include "elements/PlayPause.hpp"

#include "Character.hpp"
#include "activities/Game.hpp"
#include "elements/SoundControl.hpp"
#include "gpu/TouchEvent.hpp"
#include "runtime/SoundMixer.hpp"

namespace game {

PlayPause::PlayPause() : SheetWidget(regionPause, Horizontal::RIGHT, Vertical::TOP), imagePause(image),
                         imagePlay(sheetImage(regionPlay)) {
    on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& e) { onTouch(e); });
}

void PlayPause::onTouch(const gpu::TouchEvent& event) {
    if (!event.getTouch(this, gpu::TouchPhase::BEGAN)) return;
    if (!gameClass) gameClass = dynamic_cast<Game*>(root());
    if (!gameClass || gameClass->isLose) return;
    if (!_isPaused) {
        _isPaused = true;
        gameClass->character->stopAnimation();
        if (!SoundControl::isDisabled) rt::SoundMixer::setSoundTransform(rt::SoundTransform(0));
        removeChild(imagePause.get());
        addChild(imagePlay);
        gameClass->pause();
    } else {
        _isPaused = false;
        gameClass->character->playAnimation();
        if (!SoundControl::isDisabled) rt::SoundMixer::setSoundTransform(rt::SoundTransform(1));
        removeChild(imagePlay.get());
        addChild(imagePause);
        gameClass->resume();
    }
}

} // namespace game
