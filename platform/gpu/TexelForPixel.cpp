#include "gpu/TexelForPixel.hpp"

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"

#include <SDL.h>

#include <cmath>

namespace gpu {

namespace {

// Far below what SDL can tell apart in the float coordinates it is given.
constexpr double ON_PIXEL = 1e-6;

bool near(double value, double expected) { return std::abs(value - expected) < ON_PIXEL; }

} // namespace

const SDL_Surface* TexelForPixel::bitmapOf(const DisplayObject& object, const rt::Matrix& toTarget, int width,
                                           int height) {
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        if (container->numChildren() != 1) return nullptr;
        const DisplayObject& child = *container->getChildAt(0);
        if (!child.visible() || child.alpha() != 1 || child.filter()) return nullptr;
        return bitmapOf(child, toTarget * child.transformationMatrix(), width, height);
    }
    const auto* image = dynamic_cast<const Image*>(&object);
    const Texture* texture = image ? image->texture().get() : nullptr;
    if (!texture || !texture->opaque() || texture->rotated() || texture->frame()) return nullptr;
    const SDL_Surface* bitmap = texture->bitmap();
    if (!bitmap || bitmap->format->format != SDL_PIXELFORMAT_ARGB8888 || bitmap->w != width || bitmap->h != height) {
        return nullptr;
    }
    const rt::Rectangle& region = texture->pixelRegion();
    if (region.x != 0 || region.y != 0 || region.width != width || region.height != height) return nullptr;
    // From the bitmap's pixels to the target's.
    const rt::Matrix toPixels = toTarget * rt::Matrix::scaling(1 / texture->scale(), 1 / texture->scale());
    if (toPixels.b != 0 || toPixels.c != 0) return nullptr;
    const rt::Point origin = toPixels.transform(rt::Point{0, 0});
    const rt::Point end = toPixels.transform(rt::Point{static_cast<double>(width), static_cast<double>(height)});
    const bool onePerPixel = near(origin.x, 0) && near(origin.y, 0) && near(end.x, width) && near(end.y, height);
    return onePerPixel ? bitmap : nullptr;
}

} // namespace gpu
