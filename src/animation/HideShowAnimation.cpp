#include "animation/HideShowAnimation.hpp"

#include "framework/utils/Interval.hpp"
#include "gpu/DisplayObject.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"

#include <cstdint>

namespace game {

namespace {

void hideStep();

// The blinker's class-wide state. Its timer belongs to the runtime, so each runtime has its own.
struct Blinker {
    std::weak_ptr<gpu::DisplayObject> element;
    kavelin::Interval intervalHide{[] { hideStep(); }, 200};
    // The pending show step, dropped by stop() and start().
    rt::Scope pendingShow;
};

Blinker& blinker() { return rt::Runtime::current().services().get<Blinker>(); }

// A widget that has gone ends the blinking: nothing keeps ticking for it.
void showStep() {
    Blinker& b = blinker();
    auto element = b.element.lock();
    if (!element) return;
    element->setVisible(true);
    b.intervalHide.play();
}

void hideStep() {
    Blinker& b = blinker();
    b.intervalHide.stop();
    auto element = b.element.lock();
    if (!element) return;
    element->setVisible(false);
    kavelin::Interval::delayedCall(0.2, [] { showStep(); }, b.pendingShow);
}

} // namespace

void HideShowAnimation::start(const std::shared_ptr<gpu::DisplayObject>& element) {
    Blinker& b = blinker();
    b.pendingShow.cancelAll();
    b.element = element;
    hideStep();
}

void HideShowAnimation::stop() {
    Blinker& b = blinker();
    b.intervalHide.stop();
    b.pendingShow.cancelAll();
}

} // namespace game
