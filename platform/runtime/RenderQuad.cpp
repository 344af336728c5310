/*
 * Turns a local rectangle into two triangles: the corners go through the context's matrix here,
 * and SDL receives finished positions with tint and opacity in each vertex. An empty area or an
 * alpha of zero or less draws nothing.
 */
#include "runtime/RenderQuad.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace rt {

void renderQuad(const RenderContext& context, const Rectangle& area, SDL_Texture* texture, std::uint32_t colour) {
    if (area.isEmpty() || context.alpha <= 0) return;
    const auto opacity = static_cast<Uint8>(std::lround(std::min(1.0, context.alpha) * 255));
    // Each cast keeps the low byte: 0xFF8000 becomes 255, 128, 0.
    const SDL_Color tint{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                         opacity};
    const Point corners[4] = {{area.left(), area.top()},
                              {area.right(), area.top()},
                              {area.left(), area.bottom()},
                              {area.right(), area.bottom()}};
    const float u[4] = {0, 1, 0, 1};
    const float v[4] = {0, 0, 1, 1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = context.matrix.transform(corners[i]);
        vertices[i] = SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, tint, {u[i], v[i]}};
    }
    // Triangles 0-1-2 and 1-3-2 share the diagonal from top right to bottom left.
    static constexpr int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(context.renderer, texture, vertices, 4, indices, 6);
}

} // namespace rt
