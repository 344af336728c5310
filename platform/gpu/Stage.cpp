/*
 * Hit testing over a half-open area: a point at x equal to stageWidth_ misses.
 */
#include "gpu/Stage.hpp"

namespace gpu {

DisplayObject* Stage::hitTest(rt::Point local) {
    if (local.x < 0 || local.y < 0 || local.x >= stageWidth_ || local.y >= stageHeight_) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

} // namespace gpu
