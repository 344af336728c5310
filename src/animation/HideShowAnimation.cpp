#include "animation/HideShowAnimation.hpp"

#include "framework/utils/Interval.hpp"
#include "gpu/DisplayObject.hpp"
#include "runtime/Runtime.hpp"

#include <cstdint>

namespace game {

namespace {

void hideStep();

// The blinker's class-wide state. Its timer belongs to the runtime, so each runtime has its own.
struct Blinker {
    std::weak_ptr<gpu::DisplayObject> element;
    kavelin::Interval intervalHide{[] { hideStep(); }, 200};
    // A pending show step runs only if no stop() or start() came after it was scheduled.
    std::uint64_t generation = 0;
};

Blinker& blinker() { return rt::Runtime::current().services().get<Blinker>(); }

void showStep() {
    Blinker& b = blinker();
    if (auto element = b.element.lock()) element->setVisible(true);
    b.intervalHide.play();
}

void hideStep() {
    Blinker& b = blinker();
    if (auto element = b.element.lock()) element->setVisible(false);
    b.intervalHide.stop();
    kavelin::Interval::delayedCall(0.2, [generation = b.generation] {
        if (blinker().generation == generation) showStep();
    });
}

} // namespace

void HideShowAnimation::start(const std::shared_ptr<gpu::DisplayObject>& element) {
    Blinker& b = blinker();
    ++b.generation;
    b.element = element;
    hideStep();
}

void HideShowAnimation::stop() {
    Blinker& b = blinker();
    b.intervalHide.stop();
    ++b.generation;
}

} // namespace game
