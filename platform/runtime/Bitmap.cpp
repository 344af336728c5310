/*
 * The bounds start at the origin and follow the picture's current pixel size.
 */
#include "runtime/Bitmap.hpp"

#include <SDL.h>

namespace rt {

Rectangle Bitmap::ownBounds() const {
    const SDL_Surface* picture = picture_.surface();
    if (!picture) return {};
    return {0, 0, static_cast<double>(picture->w), static_cast<double>(picture->h)};
}

} // namespace rt
