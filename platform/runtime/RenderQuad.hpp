#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/Rectangle.hpp"

#include <cstdint>

struct SDL_Texture;

namespace rt {

// Draws `area`, given in the context's local space, with the context's transform and opacity:
// `texture` stretched over it (null: none) tinted by `colour` (0xRRGGBB; white leaves it as it is).
void renderQuad(const RenderContext& context, const Rectangle& area, SDL_Texture* texture,
                std::uint32_t colour = 0xFFFFFF);

} // namespace rt
