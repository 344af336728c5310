#pragma once

#include "gpu/DisplayObject.hpp"

namespace gpu {

class Painter;

// Changes how a whole object looks: it draws the object's picture its own way.
class FragmentFilter {
public:
    virtual ~FragmentFilter() = default;
    // Draws `object`, whose own state is `state`, through this filter.
    virtual void render(DisplayObject& object, Painter& painter, const RenderState& state) = 0;
    // `object` is going away or drops this filter: forget whatever is kept for it.
    virtual void release(const DisplayObject& object) = 0;
    // Whether drawing `object` with `state` through this filter now paints every pixel that
    // `painter` shows fully opaque, hiding whatever was drawn before. Asked just before the
    // object is drawn, it may make ready what drawing it needs.
    virtual bool covers(DisplayObject&, Painter&, const RenderState&) { return false; }
};

} // namespace gpu
