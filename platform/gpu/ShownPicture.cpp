#include "gpu/ShownPicture.hpp"

#include "gpu/Painter.hpp"
#include "gpu/Texture.hpp"

#include <SDL.h>

namespace gpu {

void ShownPicture::draw(const Texture& picture, const RenderState& state, Painter& painter) {
    const rt::Rectangle& visible = painter.visibleArea();
    const bool alike = drawnBefore_ && state.matrix == matrix_ && visible == visible_;
    if (alike && kept_) {
        painter.drawTexture(*kept_, {rt::Matrix::translation(visible.x, visible.y), 1});
        return;
    }
    painter.drawTexture(picture, state);
    if (!alike) {
        kept_.reset();
        drawnBefore_ = true;
        matrix_ = state.matrix;
        visible_ = visible;
    } else if (visible.width > 0 && visible.height > 0) {
        // Opaque and copied over the whole visible area, the picture is all that shows there now.
        const SDL_Rect area{static_cast<int>(visible.x), static_cast<int>(visible.y), static_cast<int>(visible.width),
                            static_cast<int>(visible.height)};
        if (rt::SurfacePtr pixels = painter.readBack(area)) kept_ = Texture::fromBitmap(std::move(pixels), 1, true);
    }
}

void ShownPicture::release() {
    drawnBefore_ = false;
    kept_.reset();
}

} // namespace gpu
