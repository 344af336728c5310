#pragma once

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/VectorPicture.hpp"

namespace rt {

// The general-purpose native container that applications build on. It can draw too: its
// drawing lies below its children and takes pointer events where it draws.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return drawing_.graphics(); }
    const Graphics& graphics() const { return drawing_.graphics(); }

    DisplayObject* hitObject(Point global) override;
    void render(const RenderContext& context) override;

protected:
    Rectangle ownBounds() const override { return graphics().bounds(); }

private:
    VectorPicture drawing_{[this] { markChanged(); }};
};

} // namespace rt
