#include "elements/TapAlert.hpp"

#include "textures/SheetRegions.hpp"

#include "framework/utils/Interval.hpp"

namespace game {

TapAlert::TapAlert() : SheetWidget(SheetRegions::TAP_ALERT, Horizontal::CENTER, Vertical::CENTER) {
    setAlpha(0);
    showStep();
}

// The steps capture only `this`, which a std::function holds without allocating.
void TapAlert::showStep() {
    setAlpha(1);
    kavelin::Interval::delayedCall(0.5, [this] { hideStep(); }, scope_);
}

void TapAlert::hideStep() {
    setAlpha(0);
    kavelin::Interval::delayedCall(0.5, [this] { showStep(); }, scope_);
}

} // namespace game
