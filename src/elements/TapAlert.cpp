#include "elements/TapAlert.hpp"

#include "framework/utils/Interval.hpp"

namespace game {

TapAlert::TapAlert() : SheetWidget({773, 27, 89, 128}, Horizontal::CENTER, Vertical::CENTER) {
    setAlpha(0);
    showStep();
}

void TapAlert::showStep() {
    setAlpha(1);
    kavelin::Interval::delayedCall(0.5, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) hideStep();
    });
}

void TapAlert::hideStep() {
    setAlpha(0);
    kavelin::Interval::delayedCall(0.5, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) showStep();
    });
}

} // namespace game
