#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/Graphics.hpp"
#include "runtime/SurfaceTexture.hpp"

#include <cstdint>
#include <limits>

namespace rt {

// A display object that shows a vector drawing. The drawing is rasterised once at the scale
// it is shown at and drawn from that picture until the drawing or that scale changes. It
// takes pointer events where it draws, transparent fills included.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // How many times the drawing has been rasterised.
    int rasterizations() const { return rasterizations_; }

    DisplayObject* hitObject(Point global) override;
    void render(const RenderContext& context) override;

protected:
    Rectangle ownBounds() const override { return graphics_.bounds(); }

private:
    Graphics graphics_{[this] { markChanged(); }};
    SurfaceTexture picture_;
    Rectangle area_;
    std::uint64_t rasterizedRevision_ = std::numeric_limits<std::uint64_t>::max();
    double rasterizedScaleX_ = 0;
    double rasterizedScaleY_ = 0;
    int rasterizations_ = 0;
};

} // namespace rt
