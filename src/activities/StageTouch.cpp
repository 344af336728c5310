/*
 * Converts a stage point to native coordinates and sends the runtime a press and a release there
 * within one call. Tapping a control comes down to tapping a point.
 */
#include "activities/StageTouch.hpp"

#include "gpu/Engine.hpp"
#include "runtime/Runtime.hpp"

namespace game {

void StageTouch::tapAt(double stageX, double stageY) const {
    const rt::Point native = engine_.stageToNative().transform(rt::Point{stageX, stageY});
    rt::Runtime& runtime = rt::Runtime::current();
    runtime.pointer({POINTER, rt::PointerPhase::DOWN, native.x, native.y});
    runtime.pointer({POINTER, rt::PointerPhase::UP, native.x, native.y});
}

bool StageTouch::tap(const gpu::DisplayObject* control) const {
    if (!control || !control->stage() || !control->visible()) return false;
    const rt::Rectangle bounds = control->getBounds(nullptr);
    // Bounds starting at x 100 with a width of 40 give a tap at x 120.
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    return true;
}

} // namespace game
