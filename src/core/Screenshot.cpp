#include "core/Screenshot.hpp"

#include "gpu/Engine.hpp"
#include "gpu/Image.hpp"
#include "gpu/Texture.hpp"

#include <cmath>

namespace game {

std::shared_ptr<gpu::Image> Screenshot::shot() {
    gpu::Engine& engine = *gpu::Engine::current();
    // The frame the player has just seen, when the host keeps it: the game draws nothing over
    // its stage, and drawing the stage again would cost as much as the frame itself.
    if (rt::SurfacePtr shown = engine.presentedBitmap()) {
        return std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(std::move(shown), 1, true));
    }
    // Otherwise the stage's own picture, as large as it is drawn on screen. It is the whole native stage
    // when the window has the game's proportions; otherwise the bars around it stay out, so the
    // snapshot never squeezes them into the game-over backdrop.
    const rt::Rectangle view = engine.viewPort();
    engine.setViewPort({0, 0, view.width, view.height});
    rt::SurfacePtr bitmap = engine.drawToBitmap(static_cast<int>(std::lround(view.width)),
                                                static_cast<int>(std::lround(view.height)));
    engine.setViewPort(view);
    // The bitmap comes out opaque: drawn, and filtered, as a plain copy.
    return std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(std::move(bitmap), 1, true));
}

} // namespace game
