#pragma once

#include "gpu/DisplayObject.hpp"
#include "runtime/Rectangle.hpp"

#include <memory>

namespace gpu {

class Painter;
class Texture;

// An opaque picture that covers the whole visible area, drawn the same way frame after frame
// (the game-over backdrop once its zoom has settled): SDL's software renderer would enlarge and
// smooth it anew each time. The second frame alike keeps the visible area's pixels as drawn,
// and the frames after copy them one for one. Any change draws the picture itself again.
class ShownPicture {
public:
    void draw(const Texture& picture, const RenderState& state, Painter& painter);
    // Forgets the last frame and what was kept: the picture is another one.
    void release();

private:
    bool drawnBefore_ = false;
    rt::Matrix matrix_;
    rt::Rectangle visible_;
    std::shared_ptr<Texture> kept_;
};

} // namespace gpu
