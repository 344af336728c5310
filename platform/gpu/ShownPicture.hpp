#pragma once

#include "gpu/DisplayObject.hpp"
#include "gpu/SmoothScaling.hpp"
#include "runtime/Rectangle.hpp"

#include <memory>

namespace gpu {

class Painter;
class Texture;

// An opaque picture that covers the whole visible area (the grey snapshot of a lost round,
// zooming and then still behind the game-over screen). Drawn in software, it is enlarged into
// a picture of the visible area by SmoothScaling, once for each place it takes, and that is
// copied one pixel for one: a frame alike the last costs a copy. A GPU renderer draws the
// picture itself each time.
class ShownPicture {
public:
    void draw(const Texture& picture, const RenderState& state, Painter& painter);
    // Forgets what was kept: the picture is another one.
    void release();

private:
    // Whether the picture can be enlarged here rather than by the renderer.
    static bool scalable(const Texture& picture, const RenderState& state, const Painter& painter);
    // The kept picture, the visible area's size, enlarged anew for `state`.
    bool enlarge(const Texture& picture, const RenderState& state, const rt::Rectangle& visible);

    rt::Matrix matrix_;
    rt::Rectangle visible_;
    std::shared_ptr<Texture> kept_;
    SmoothScaling scaling_;
};

} // namespace gpu
