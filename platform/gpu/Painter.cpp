#include "gpu/Painter.hpp"

#include "gpu/FragmentFilter.hpp"
#include "gpu/Texture.hpp"

#include <algorithm>

namespace gpu {

void Painter::begin(SDL_Renderer* renderer) {
    renderer_ = renderer;
    batchTexture_ = nullptr;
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

void Painter::drawTexture(const Texture& texture, const RenderState& state) {
    SDL_Texture* uploaded = texture.upload(renderer_);
    if (!uploaded) return;
    const rt::Rectangle& px = texture.pixelRegion();
    // The picture's box in the object's space: the frame shifts a trimmed picture into place.
    const double w = (texture.rotated() ? px.height : px.width) / texture.scale();
    const double h = (texture.rotated() ? px.width : px.height) / texture.scale();
    const double left = texture.frame() ? -texture.frame()->x : 0;
    const double top = texture.frame() ? -texture.frame()->y : 0;
    const rt::Point corners[4] = {state.matrix.transform(rt::Point{left, top}),
                                  state.matrix.transform(rt::Point{left + w, top}),
                                  state.matrix.transform(rt::Point{left + w, top + h}),
                                  state.matrix.transform(rt::Point{left, top + h})};
    const float bw = static_cast<float>(texture.bitmapWidth());
    const float bh = static_cast<float>(texture.bitmapHeight());
    const float u0 = static_cast<float>(px.x) / bw, u1 = static_cast<float>(px.right()) / bw;
    const float v0 = static_cast<float>(px.y) / bh, v1 = static_cast<float>(px.bottom()) / bh;
    if (texture.rotated()) {
        // Stored a quarter turn clockwise: the picture's top-left is the region's top-right.
        const SDL_FPoint uv[4] = {{u1, v0}, {u1, v1}, {u0, v1}, {u0, v0}};
        quad(uploaded, corners, uv, state.alpha);
    } else {
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        quad(uploaded, corners, uv, state.alpha);
    }
}

void Painter::drawPicture(SDL_Texture* picture, double width, double height, const RenderState& state) {
    const rt::Point corners[4] = {state.matrix.transform(rt::Point{0, 0}), state.matrix.transform(rt::Point{width, 0}),
                                  state.matrix.transform(rt::Point{width, height}),
                                  state.matrix.transform(rt::Point{0, height})};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad(picture, corners, uv, state.alpha);
}

void Painter::quad(SDL_Texture* texture, const rt::Point corners[4], const SDL_FPoint uv[4], double alpha) {
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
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
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace gpu
