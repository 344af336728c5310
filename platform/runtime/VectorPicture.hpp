#pragma once

#include "runtime/Graphics.hpp"
#include "runtime/SurfaceTexture.hpp"

#include <cstdint>
#include <functional>
#include <limits>

namespace rt {

// A vector drawing and its raster: rasterised once at the scale it is shown at and drawn from
// that picture until the drawing or that scale changes.
class VectorPicture {
public:
    // `changed` runs after every change of the drawing (its owner's change mark).
    explicit VectorPicture(std::function<void()> changed) : graphics_(std::move(changed)) {}

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // How many times the drawing has been rasterised.
    int rasterizations() const { return rasterizations_; }

    void draw(const RenderContext& context);

private:
    Graphics graphics_;
    SurfaceTexture picture_;
    Rectangle area_;
    std::uint64_t rasterizedRevision_ = std::numeric_limits<std::uint64_t>::max();
    double rasterizedScaleX_ = 0;
    double rasterizedScaleY_ = 0;
    int rasterizations_ = 0;
};

} // namespace rt
