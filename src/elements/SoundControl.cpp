#include "elements/SoundControl.hpp"

#include "activities/Game.hpp"
#include "gpu/TouchEvent.hpp"
#include "runtime/SoundMixer.hpp"

namespace game {

SoundControl::SoundControl() : SheetWidget(regionEnable, Horizontal::RIGHT, Vertical::TOP), imageEnable(image),
                               imageDisable(sheetImage(regionDisable)) {
    on<gpu::TouchEvent>(gpu::TouchEvent::TOUCH, [this](gpu::TouchEvent& e) { onTouch(e); });
}

void SoundControl::onTouch(const gpu::TouchEvent& event) {
    if (!event.getTouch(this, gpu::TouchPhase::BEGAN)) return;
    if (!gameClass) gameClass = dynamic_cast<Game*>(root());
    if (!gameClass) return;
    isDisabled = !isDisabled;
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(isDisabled ? 0 : 1));
    removeChild(isDisabled ? imageEnable.get() : imageDisable.get());
    addChild(isDisabled ? imageDisable : imageEnable);
}

} // namespace game
