#include "gpu/ColorMatrixFilter.hpp"

#include "gpu/ColorMatrixPixels.hpp"
#include "gpu/Painter.hpp"
#include "gpu/TexelForPixel.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gpu {

namespace {

// Luminance weights of red, green and blue (ITU-R BT.601).
constexpr double LUM_R = 0.299, LUM_G = 0.587, LUM_B = 0.114;

} // namespace

ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix) : matrix_(matrix) {}

void ColorMatrixFilter::setMatrix(const Matrix& matrix) {
    matrix_ = matrix;
    picture_.reset();
    shown_.release();
    pictureOf_ = nullptr;
}

void ColorMatrixFilter::concat(const Matrix& next) {
    // As 5×5 matrices with a last row of (0 0 0 0 1): next · current.
    Matrix result{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The offset column also takes next's own offset: a current offset of 10 followed by a
            // scale of 2 and an offset of 5 gives 2 * 10 + 5 = 25.
            double sum = col == 4 ? next[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) sum += next[row * 5 + k] * matrix_[k * 5 + col];
            result[row * 5 + col] = sum;
        }
    }
    setMatrix(result);
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    // s runs from 0 (each row is the luminance weights) through 1 (identity) to 2, where the red
    // row is 1.701, -0.587, -0.114. Each row sums to 1, so greys stay as they are.
    const double s = 1 + std::clamp(amount, -1.0, 1.0);
    const double r = LUM_R * (1 - s), g = LUM_G * (1 - s), b = LUM_B * (1 - s);
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::release(const DisplayObject& object) {
    if (&object != pictureOf_) return;
    picture_.reset();
    shown_.release();
    pictureOf_ = nullptr;
}

// True also when the last attempt gave no picture, so a failed one is not repeated until the
// object or the scale changes.
bool ColorMatrixFilter::keeps(const DisplayObject& object, const Painter& painter) const {
    return &object == pictureOf_ && object.changeStamp() == pictureStamp_ && painter.contentScale() == pictureScale_;
}

bool ColorMatrixFilter::covers(DisplayObject& object, Painter& painter, const RenderState& state) {
    if (state.alpha < 1) return false;
    if (!keeps(object, painter)) filterPicture(object, painter, state);
    return spansVisible(painter, state);
}

bool ColorMatrixFilter::spansVisible(const Painter& painter, const RenderState& state) const {
    if (!picture_ || !picture_->opaque() || state.alpha < 1) return false;
    const rt::Matrix toTarget = state.matrix * pictureToObject_;
    if (toTarget.b != 0 || toTarget.c != 0) return false;
    const rt::Rectangle spanned = toTarget.transform(rt::Rectangle{0, 0, picture_->width(), picture_->height()});
    const rt::Rectangle& shown = painter.visibleArea();
    return spanned.x <= shown.x && spanned.y <= shown.y && spanned.right() >= shown.right() &&
           spanned.bottom() >= shown.bottom();
}

void ColorMatrixFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
    if (!keeps(object, painter)) filterPicture(object, painter, state);
    const RenderState pictureState{state.matrix * pictureToObject_, state.alpha};
    if (picture_ && spansVisible(painter, state)) {
        shown_.draw(*picture_, pictureState, painter);
    } else if (picture_) {
        shown_.release();
        painter.drawTexture(*picture_, pictureState);
    } else if (pictureOf_ == &object) {
        object.render(painter, state); // could not be filtered: shown as it is
    }
}

void ColorMatrixFilter::filterPicture(DisplayObject& object, Painter& painter, const RenderState& state) {
    picture_.reset();
    shown_.release();
    pictureOf_ = nullptr;
    // The picture is taken in whole pixels of the object's place at this moment.
    const rt::Rectangle bounds = state.matrix.transform(object.getBounds(&object));
    const int left = static_cast<int>(std::floor(bounds.x)), top = static_cast<int>(std::floor(bounds.y));
    const int width = static_cast<int>(std::ceil(bounds.right())) - left;
    const int height = static_cast<int>(std::ceil(bounds.bottom())) - top;
    if (width <= 0 || height <= 0) return; // nothing to show; looked at again next time
    pictureOf_ = &object;
    pictureStamp_ = object.changeStamp();
    pictureScale_ = painter.contentScale();
    const RenderState offscreen{rt::Matrix::translation(-left, -top) * state.matrix, 1};
    const ColorMatrixPixels pass(matrix_);
    rt::SurfacePtr pixels;
    bool opaque = false;
    if (const SDL_Surface* bitmap = TexelForPixel::bitmapOf(object, offscreen.matrix, width, height)) {
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!pixels) {
            rt::trace("cannot filter a picture of ", width, " by ", height, " pixels: ", SDL_GetError());
            return;
        }
        opaque = pass.apply(*bitmap, *pixels);
    } else {
        pixels = painter.drawOffscreen(object, offscreen, width, height, SDL_Color{0, 0, 0, 0});
        if (!pixels) return;
        opaque = pass.apply(*pixels, *pixels);
    }
    picture_ = Texture::fromBitmap(std::move(pixels), 1, opaque);
    pictureToObject_ = state.matrix.inverted() * rt::Matrix::translation(left, top);
}

} // namespace gpu
