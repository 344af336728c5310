#include "gpu/ShownPicture.hpp"

#include "gpu/Painter.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureData.hpp"

#include <SDL.h>

#include <cmath>

namespace gpu {

bool ShownPicture::scalable(const Texture& picture, const RenderState& state, const Painter& painter) {
    // Shown a texel for a pixel, the renderer copies the picture as fast, and nothing need be kept.
    const rt::Matrix& m = state.matrix;
    const double scale = picture.scale();
    if (m.a == scale && m.d == scale && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty)) return false;
    const SDL_Surface* bitmap = picture.bitmap();
    const rt::Rectangle& region = picture.pixelRegion();
    const rt::Rectangle& visible = painter.visibleArea();
    return painter.drawsInSoftware() && state.alpha >= 1 && state.matrix.b == 0 && state.matrix.c == 0 &&
           state.matrix.a > 0 && state.matrix.d > 0 && bitmap && bitmap->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           !picture.rotated() && !picture.frame() && region.x == 0 && region.y == 0 && region.width == bitmap->w &&
           region.height == bitmap->h && visible.width >= 1 && visible.height >= 1 &&
           visible.x == std::floor(visible.x) && visible.y == std::floor(visible.y);
}

void ShownPicture::draw(const Texture& picture, const RenderState& state, Painter& painter) {
    if (!scalable(picture, state, painter)) {
        release();
        painter.drawTexture(picture, state);
        return;
    }
    const rt::Rectangle& visible = painter.visibleArea();
    if (!kept_ || state.matrix != matrix_ || visible != visible_) {
        if (!enlarge(picture, state, visible)) {
            painter.drawTexture(picture, state);
            return;
        }
    }
    painter.drawTexture(*kept_, {rt::Matrix::translation(visible.x, visible.y), 1});
}

bool ShownPicture::enlarge(const Texture& picture, const RenderState& state, const rt::Rectangle& visible) {
    const int width = static_cast<int>(visible.width), height = static_cast<int>(visible.height);
    if (!kept_ || kept_->bitmapWidth() != width || kept_->bitmapHeight() != height) {
        kept_ = Texture::fromBitmap(
            rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)), 1, true);
        if (!kept_) {
            release();
            return false;
        }
    }
    const rt::Matrix toTarget = state.matrix * rt::Matrix::scaling(1 / picture.scale(), 1 / picture.scale());
    scaling_.draw(*picture.bitmap(), toTarget, static_cast<int>(visible.x), static_cast<int>(visible.y),
                  *kept_->bitmap());
    kept_->data()->markChanged();
    matrix_ = state.matrix;
    visible_ = visible;
    return true;
}

void ShownPicture::release() { kept_.reset(); }

} // namespace gpu
