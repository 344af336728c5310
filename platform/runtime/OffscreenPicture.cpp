#include "runtime/OffscreenPicture.hpp"

#include "runtime/DisplayEffects.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/OffscreenTarget.hpp"
#include "runtime/PremultipliedAlpha.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Larger pictures than this are a mistake somewhere (a runaway scale), not an effect.
constexpr int MAX_SIDE = 8192;

// The pitch is in bytes and may exceed the width times four, so the step is taken on bytes before
// the cast. The surface must have 32-bit pixels.
Uint32* row(SDL_Surface& pixels, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels.pixels) + y * pixels.pitch);
}

template <class F>
void eachPixel(SDL_Surface& pixels, F&& change) {
    for (int y = 0; y < pixels.h; ++y) {
        Uint32* line = row(pixels, y);
        for (int x = 0; x < pixels.w; ++x) line[x] = change(line[x], x, y);
    }
}

// Every channel scaled by `coverage` of 255 (premultiplied pixels stay premultiplied).
Uint32 covered(Uint32 p, Uint32 coverage) {
    const auto scale = [coverage](Uint32 c) { return (c * coverage + 127) / 255; };
    return scale(p >> 24) << 24 | scale((p >> 16) & 255) << 16 | scale((p >> 8) & 255) << 8 | scale(p & 255);
}

// Rectangles that only touch, such as 0 to 10 and 10 to 20, give the empty rectangle.
Rectangle intersection(const Rectangle& a, const Rectangle& b) {
    const double l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
    const double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    return r > l && bt > t ? Rectangle{l, t, r - l, bt - t} : Rectangle{};
}

// Leaves the translation out, so moving an object does not count as a change. The comparison is
// exact: the slightest change of scale or rotation makes a new picture.
bool sameLinearPart(const Matrix& m, const Matrix& n) { return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d; }

} // namespace

Matrix OffscreenPicture::maskPlace(const DisplayObject& object, const DisplayObject& mask) {
    // A mask in a tree stands where it is there; a loose one stands in the object's parent's space.
    if (mask.parent()) return object.concatenatedMatrix().inverted() * mask.concatenatedMatrix();
    // The parent's transform is common to both and cancels out. An object at x 100 with a loose
    // mask at x 130 has its mask at 30 in its own space; moving the object alone changes that and
    // so needs a new picture.
    return object.transformationMatrix().inverted() * mask.transformationMatrix();
}

// Filters and colour transform are not compared here: a change to them is noticed only if it moves
// the object's change stamp.
bool OffscreenPicture::fits(const DisplayObject& object, const DisplayEffects& effects, const Matrix& toPixels) const {
    if (object.changeStamp() != stamp_ || !sameLinearPart(toPixels, madeWith_)) return false;
    if (!effects.mask) return true;
    return effects.mask->changeStamp() == maskStamp_ && maskPlace(object, *effects.mask) == maskPlace_;
}

void OffscreenPicture::draw(DisplayObject& object, const DisplayEffects& effects, const RenderContext& context) {
    if (!fits(object, effects, context.matrix)) make(object, effects, context);
    // Undoes the old transform and applies the new one. Made at x 10 and now shown at x 30, the
    // picture is drawn 20 further right. Alpha enters only here, which is why fading needs no new
    // picture.
    picture_.draw(RenderContext{context.renderer, context.matrix * madeWith_.inverted(), context.alpha}, area_);
}

void OffscreenPicture::make(DisplayObject& object, const DisplayEffects& effects, const RenderContext& context) {
    ++makings_;
    picture_.reset(nullptr);
    area_ = {};
    stamp_ = object.changeStamp();
    madeWith_ = context.matrix;
    Rectangle bounds = context.matrix.transform(object.getBounds(&object));
    Matrix maskToPixels;
    if (effects.mask) {
        maskStamp_ = effects.mask->changeStamp();
        maskPlace_ = maskPlace(object, *effects.mask);
        maskToPixels = context.matrix * maskPlace_;
        bounds = intersection(bounds, maskToPixels.transform(effects.mask->getBounds(effects.mask.get())));
    }
    if (bounds.isEmpty()) return;
    FilterMargins grow;
    for (const auto& filter : effects.filters) {
        const FilterMargins m = filter->margins();
        grow = {grow.left + m.left, grow.top + m.top, grow.right + m.right, grow.bottom + m.bottom};
    }
    const int left = static_cast<int>(std::floor(bounds.left())) - grow.left;
    const int top = static_cast<int>(std::floor(bounds.top())) - grow.top;
    const int width = static_cast<int>(std::ceil(bounds.right())) + grow.right - left;
    const int height = static_cast<int>(std::ceil(bounds.bottom())) + grow.bottom - top;
    if (width > MAX_SIDE || height > MAX_SIDE) {
        trace("a native display object of ", width, " by ", height, " pixels is too large to draw offscreen");
        return;
    }
    const Matrix shift = Matrix::translation(-left, -top);
    SurfacePtr pixels;
    {
        OffscreenTarget target(context.renderer, width, height);
        if (!target.ready()) return;
        object.render(RenderContext{context.renderer, shift * context.matrix, 1});
        pixels = target.read();
    }
    if (!pixels) return;
    if (!effects.colorTransform.isIdentity()) {
        eachPixel(*pixels, [&](Uint32 p, int, int) { return PremultipliedAlpha::premultiplied(effects.colorTransform.apply(PremultipliedAlpha::straight(p))); });
    }
    if (effects.mask) {
        OffscreenTarget target(context.renderer, width, height);
        if (!target.ready()) return;
        effects.mask->render(RenderContext{context.renderer, shift * maskToPixels, 1});
        const SurfacePtr coverage = target.read();
        if (!coverage) return;
        eachPixel(*pixels, [&](Uint32 p, int x, int y) { return covered(p, row(*coverage, y)[x] >> 24); });
    }
    for (const auto& filter : effects.filters) filter->apply(*pixels);
    eachPixel(*pixels, [](Uint32 p, int, int) { return PremultipliedAlpha::straight(p); });
    picture_.reset(std::move(pixels));
    area_ = {static_cast<double>(left), static_cast<double>(top), static_cast<double>(width), static_cast<double>(height)};
}

} // namespace rt
