/*
 * Tests children before the sprite's own drawing and renders them after it, so what lies on top
 * takes the pointer first.
 */
#include "runtime/Sprite.hpp"

namespace rt {

DisplayObject* Sprite::hitObject(Point global) {
    if (!reachableAt(global)) return nullptr;
    if (DisplayObject* child = hitChildren(global)) return child;
    return graphics().hits(globalToLocal(global)) ? this : nullptr;
}

void Sprite::render(const RenderContext& context) {
    drawing_.draw(context);
    DisplayObjectContainer::render(context);
}

} // namespace rt
