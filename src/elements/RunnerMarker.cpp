#include "elements/RunnerMarker.hpp"

#include "gpu/Stage.hpp"
#include "gpu/Texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace game {

namespace {

constexpr int WIDTH = 11;
constexpr int HEIGHT = 7;
constexpr std::uint32_t FILL = 0xFFFFFFFF;
constexpr std::uint32_t OUTLINE = 0xFF2B1B3D;
// Clear of the top edge, so that the arrow's tip shows.
constexpr double MARGIN = 2;

// An arrow pointing up, white with a dark outline, drawn once.
std::shared_ptr<gpu::Texture> arrow() {
    rt::SurfacePtr bitmap(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!bitmap) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bitmap->pixels);
    const int stride = bitmap->pitch / 4;
    const int middle = WIDTH / 2;
    for (int y = 0; y < HEIGHT; ++y) {
        // Row y spans the middle column and `half` on each side: a triangle widening downward.
        const int half = y * middle / (HEIGHT - 1);
        for (int x = 0; x < WIDTH; ++x) {
            const int off = std::abs(x - middle);
            const bool inside = off <= half;
            const bool edge = inside && (off == half || y == HEIGHT - 1);
            pixels[y * stride + x] = !inside ? 0 : edge ? OUTLINE : FILL;
        }
    }
    return gpu::Texture::fromBitmap(std::move(bitmap));
}

} // namespace

RunnerMarker::RunnerMarker() : gpu::Image(arrow()) {
    setPivotX(WIDTH / 2.0);
    setTouchable(false);
}

void RunnerMarker::follow(const gpu::DisplayObject& runner, gpu::DisplayObjectContainer& screen) {
    const rt::Rectangle bounds = runner.getBounds(&screen);
    const bool hidden = bounds.bottom() < 0;
    if (!hidden) {
        if (parent() == &screen) screen.removeChild(this);
        return;
    }
    // Whole, on the screen, even for a runner partly beyond a side.
    const double right = screen.stage() ? screen.stage()->stageWidth() : bounds.right();
    setX(std::clamp(bounds.x + bounds.width / 2, WIDTH / 2.0, std::max(WIDTH / 2.0, right - WIDTH / 2.0)));
    setY(MARGIN);
    if (parent() != &screen) screen.addChild(shared_from_this());
}

} // namespace game
