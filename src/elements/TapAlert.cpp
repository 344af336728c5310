#include "elements/TapAlert.hpp"

#include "framework/utils/Interval.hpp"
#include "runtime/Runtime.hpp"

namespace game {

TapAlert::TapAlert() : SheetWidget({773, 27, 89, 128}, Horizontal::CENTER, Vertical::CENTER) {
    setAlpha(0);
    showStep();
}

TapAlert::~TapAlert() {
    // The timer belongs to the runtime; a runtime that has gone took it along.
    if (rt::Runtime::exists()) rt::Runtime::current().timers().cancel(pendingStep_);
}

// The steps capture only `this`, which a std::function holds without allocating.
void TapAlert::showStep() {
    setAlpha(1);
    kavelin::Interval::delayedCall(0.5, [this] { hideStep(); });
    pendingStep_ = kavelin::Interval::lastDelayedCall();
}

void TapAlert::hideStep() {
    setAlpha(0);
    kavelin::Interval::delayedCall(0.5, [this] { showStep(); });
    pendingStep_ = kavelin::Interval::lastDelayedCall();
}

} // namespace game
