#include "gpu/Painter.hpp"

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/FragmentFilter.hpp"
#include "gpu/Texture.hpp"
#include "runtime/OffscreenTarget.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gpu {

namespace {

// The renderer's clip rectangle, or its whole target, in the target's pixels.
rt::Rectangle shownArea(SDL_Renderer* renderer) {
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        return {static_cast<double>(clip.x), static_cast<double>(clip.y), static_cast<double>(clip.w),
                static_cast<double>(clip.h)};
    }
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    return {0, 0, static_cast<double>(w), static_cast<double>(h)};
}

// Along one edge of a quad, running from `start` over `length` in the target, while the
// texture's texel coordinate runs from `texelStart` to `texelEnd`: the part [low, high] of
// [0, 1] that shows between `from` and `to`, widened to whole texels, since SDL takes a
// picture's source in whole texels. Empty when low >= high.
std::pair<double, double> shownPart(double start, double length, double from, double to, double texelStart,
                                    double texelEnd) {
    const double a = (from - start) / length, b = (to - start) / length;
    const double low = std::max(0.0, std::min(a, b)), high = std::min(1.0, std::max(a, b));
    const double span = texelEnd - texelStart;
    if (!(low < high) || span == 0) return {low, high};
    // Tiny margins keep a cut that already falls on a texel's edge where it is.
    constexpr double margin = 1e-6;
    const double t0 = texelStart + low * span, t1 = texelStart + high * span;
    const double first = span > 0 ? std::floor(t0 + margin) : std::ceil(t0 - margin);
    const double last = span > 0 ? std::ceil(t1 - margin) : std::floor(t1 + margin);
    return {std::max(0.0, (first - texelStart) / span), std::min(1.0, (last - texelStart) / span)};
}

} // namespace

void Painter::begin(SDL_Renderer* renderer, double contentScale) {
    renderer_ = renderer;
    contentScale_ = contentScale;
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    visible_ = shownArea(renderer);
    batchTexture_ = nullptr;
    batchCopies_.reset();
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

void Painter::finish() { flush(); }

void Painter::drawChild(DisplayObject& child, const RenderState& parentState) {
    // Transparent objects are skipped here but stay touchable.
    if (!child.visible() || child.alpha() <= 0) return;
    const RenderState state{parentState.matrix * child.transformationMatrix(), parentState.alpha * child.alpha()};
    if (child.filter()) {
        child.filter()->render(child, *this, state);
    } else {
        child.render(*this, state);
    }
}

bool Painter::hidesAllBelow(DisplayObject& child, const RenderState& parentState) {
    if (!child.visible() || child.alpha() <= 0 || !child.filter()) return false;
    const RenderState state{parentState.matrix * child.transformationMatrix(), parentState.alpha * child.alpha()};
    return child.filter()->covers(child, *this, state);
}

bool Painter::hidesAll(DisplayObjectContainer& stage, const RenderState& state) {
    for (int i = stage.numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = *stage.getChildAt(i);
        if (hidesAllBelow(child, state)) return true;
        auto* root = dynamic_cast<DisplayObjectContainer*>(&child);
        if (!root || !root->visible() || root->alpha() < 1 || root->filter()) continue;
        const RenderState inner{state.matrix * root->transformationMatrix(), state.alpha};
        for (int j = root->numChildren() - 1; j >= 0; --j) {
            if (hidesAllBelow(*root->getChildAt(j), inner)) return true;
        }
    }
    return false;
}

void Painter::drawTexture(const Texture& texture, const RenderState& state) {
    SDL_Texture* uploaded = texture.upload(renderer_);
    if (!uploaded) return;
    const rt::Rectangle& px = texture.pixelRegion();
    // The picture's box in the object's space: the frame shifts a trimmed picture into place.
    const double w = (texture.rotated() ? px.height : px.width) / texture.scale();
    const double h = (texture.rotated() ? px.width : px.height) / texture.scale();
    const double left = texture.frame() ? -texture.frame()->x : 0;
    const double top = texture.frame() ? -texture.frame()->y : 0;
    rt::Point corners[4] = {state.matrix.transform(rt::Point{left, top}),
                                  state.matrix.transform(rt::Point{left + w, top}),
                                  state.matrix.transform(rt::Point{left + w, top + h}),
                                  state.matrix.transform(rt::Point{left, top + h})};
    const float bw = static_cast<float>(texture.bitmapWidth());
    const float bh = static_cast<float>(texture.bitmapHeight());
    const float u0 = static_cast<float>(px.x) / bw, u1 = static_cast<float>(px.right()) / bw;
    const float v0 = static_cast<float>(px.y) / bh, v1 = static_cast<float>(px.bottom()) / bh;
    // Stored a quarter turn clockwise, the picture's top-left is the region's top-right.
    SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    if (texture.rotated()) {
        uv[0] = {u1, v0}, uv[1] = {u1, v1}, uv[2] = {u0, v1}, uv[3] = {u0, v0};
    }
    if (state.matrix.b == 0 && state.matrix.c == 0 &&
        !cutToVisible(corners, uv, texture.bitmapWidth(), texture.bitmapHeight())) {
        return;
    }
    quad(uploaded, texture.opaque(), corners, uv, state.alpha);
}

bool Painter::cutToVisible(rt::Point corners[4], SDL_FPoint uv[4], int bitmapWidth, int bitmapHeight) const {
    // Upright: the first edge runs along x, the last along y. Along each, the texture's u or
    // its v changes (v and u for a region stored turned).
    const double width = corners[1].x - corners[0].x, height = corners[3].y - corners[0].y;
    if (width == 0 || height == 0) return false;
    const SDL_FPoint uvOrigin = uv[0];
    const SDL_FPoint uvAlongX{uv[1].x - uv[0].x, uv[1].y - uv[0].y};
    const SDL_FPoint uvAlongY{uv[3].x - uv[0].x, uv[3].y - uv[0].y};
    auto texels = [&](SDL_FPoint from, SDL_FPoint to) {
        return from.x != to.x ? std::pair<double, double>{from.x * bitmapWidth, to.x * bitmapWidth}
                              : std::pair<double, double>{from.y * bitmapHeight, to.y * bitmapHeight};
    };
    const auto [xTexel0, xTexel1] = texels(uv[0], uv[1]);
    const auto [yTexel0, yTexel1] = texels(uv[0], uv[3]);
    const auto [left, right] = shownPart(corners[0].x, width, visible_.x, visible_.right(), xTexel0, xTexel1);
    const auto [top, bottom] = shownPart(corners[0].y, height, visible_.y, visible_.bottom(), yTexel0, yTexel1);
    if (!(left < right) || !(top < bottom)) return false;
    // SDL draws a mirrored picture through its copy for turned pictures, which cuts its own.
    if (width < 0 || height < 0 || (left == 0 && right == 1 && top == 0 && bottom == 1)) return true;
    const rt::Point origin = corners[0];
    const double fx[4] = {left, right, right, left}, fy[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        corners[i] = {origin.x + width * fx[i], origin.y + height * fy[i]};
        uv[i] = {static_cast<float>(uvOrigin.x + uvAlongX.x * fx[i] + uvAlongY.x * fy[i]),
                 static_cast<float>(uvOrigin.y + uvAlongX.y * fx[i] + uvAlongY.y * fy[i])};
    }
    return true;
}

rt::SurfacePtr Painter::drawOffscreen(DisplayObject& object, const RenderState& state, int width, int height,
                                      SDL_Color background, const SDL_Rect* clip) {
    flush();
    const rt::OffscreenTarget target(renderer_, width, height, background, clip);
    if (!target.ready()) return nullptr;
    const rt::Rectangle visible = std::exchange(visible_, shownArea(renderer_));
    object.render(*this, state);
    flush();
    visible_ = visible;
    return target.read();
}

void Painter::quad(SDL_Texture* texture, bool opaque, const rt::Point corners[4], const SDL_FPoint uv[4],
                   double alpha) {
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    // SDL's software renderer copies a picture far faster than it blends one.
    const std::optional<bool> copies = opaque ? std::optional<bool>(a == 255) : std::nullopt;
    if (texture != batchTexture_ || copies != batchCopies_) {
        flush();
        batchTexture_ = texture;
        batchCopies_ = copies;
    }
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(SDL_Vertex{{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                                       {255, 255, 255, a},
                                       uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void Painter::flush() {
    if (!vertices_.empty() && batchTexture_) {
        if (batchCopies_) SDL_SetTextureBlendMode(batchTexture_, *batchCopies_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace gpu
