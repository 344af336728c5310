#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/VectorPicture.hpp"

namespace rt {

// A display object that shows a vector drawing, rasterised at the scale it is shown at (see
// VectorPicture). It takes pointer events where it draws, transparent fills included.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return drawing_.graphics(); }
    const Graphics& graphics() const { return drawing_.graphics(); }
    // How many times the drawing has been rasterised.
    int rasterizations() const { return drawing_.rasterizations(); }

    DisplayObject* hitObject(Point global) override;
    void render(const RenderContext& context) override { drawing_.draw(context); }

protected:
    Rectangle ownBounds() const override { return graphics().bounds(); }

private:
    VectorPicture drawing_{[this] { markChanged(); }};
};

} // namespace rt
