/*
 * Draws a vector drawing through a kept raster, which is remade when the drawing's revision or the
 * scale taken from the matrix differs from the last one used.
 */
#include "runtime/VectorPicture.hpp"

#include <cmath>

namespace rt {

void VectorPicture::draw(const RenderContext& context) {
    // The length of the transformed axis, so a quarter turn at scale 2 (a = 0, b = 2) still gives
    // 2.
    const double scaleX = std::hypot(context.matrix.a, context.matrix.b);
    const double scaleY = std::hypot(context.matrix.c, context.matrix.d);
    if (graphics_.revision() != rasterizedRevision_ || scaleX != rasterizedScaleX_ || scaleY != rasterizedScaleY_) {
        Graphics::Raster raster = graphics_.rasterize(scaleX, scaleY);
        picture_.reset(std::move(raster.picture));
        area_ = raster.area;
        rasterizedRevision_ = graphics_.revision();
        rasterizedScaleX_ = scaleX;
        rasterizedScaleY_ = scaleY;
        ++rasterizations_;
    }
    picture_.draw(context, area_);
}

} // namespace rt
