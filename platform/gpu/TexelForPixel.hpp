#pragma once

#include "runtime/Matrix.hpp"

struct SDL_Surface;

namespace gpu {

class DisplayObject;

// Whether drawing an object comes down to copying one bitmap's pixels one for one: the object
// is an image of a whole opaque ARGB8888 texture, upright, mapped texel for pixel onto the
// whole target, or a container whose only child, shown plainly (visible, at full opacity,
// without a filter), comes down to one. A filter then reads those pixels straight from the
// bitmap instead of drawing and reading them back.
class TexelForPixel {
public:
    TexelForPixel() = delete;
    // The bitmap that `object` drawn with `toTarget` into a `width` by `height` target copies,
    // or null.
    static const SDL_Surface* bitmapOf(const DisplayObject& object, const rt::Matrix& toTarget, int width, int height);
};

} // namespace gpu
