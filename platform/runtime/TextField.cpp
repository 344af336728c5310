#include "runtime/TextField.hpp"

#include "runtime/TextRasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

void TextField::render(const RenderContext& context) {
    if (width_ <= 0 || height_ <= 0) return;
    // One scale for both axes: the larger, so the picture is never drawn magnified.
    const double scale =
        std::max(std::hypot(context.matrix.a, context.matrix.b), std::hypot(context.matrix.c, context.matrix.d));
    if (scale <= 0) return;
    if (stale_ || scale != renderedScale_) {
        picture_.reset(TextRasterizer::shared().render(text_, format_, width_, height_, scale).picture);
        stale_ = false;
        renderedScale_ = scale;
        ++renderings_;
    }
    picture_.draw(context, ownBounds());
}

} // namespace rt
