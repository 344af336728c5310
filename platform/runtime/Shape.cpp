/*
 * Hit-tests a shape against its drawing, in the shape's own coordinates.
 */
#include "runtime/Shape.hpp"

namespace rt {

DisplayObject* Shape::hitObject(Point global) {
    if (!reachableAt(global)) return nullptr;
    return graphics().hits(globalToLocal(global)) ? this : nullptr;
}

} // namespace rt
