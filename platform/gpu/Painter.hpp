#pragma once

#include "gpu/DisplayObject.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

#include <optional>
#include <vector>

namespace gpu {

class DisplayObjectContainer;
class Texture;

// Draws the display tree as textured triangles, batched: consecutive quads of the same
// texture go to the renderer in one call. Its buffers are kept between frames, so a frame
// of the same size allocates nothing.
class Painter {
public:
    // `contentScale`: pixels per stage point of the picture being drawn. What lies outside the
    // renderer's clip rectangle (or its target, without one) at this moment is not sent to it.
    void begin(SDL_Renderer* renderer, double contentScale = 1);
    // Draws what is still batched.
    void finish();
    SDL_Renderer* renderer() const { return renderer_; }
    // Text is rasterised at this many pixels per point, so that it stays crisp when the
    // stage is drawn enlarged.
    double contentScale() const { return contentScale_; }

    // Whether the renderer draws on the processor (SDL's software renderer).
    bool drawsInSoftware() const { return software_; }

    // The part of the target drawn into, in its pixels.
    const rt::Rectangle& visibleArea() const { return visible_; }

    // Draws a child of an object drawn with `parentState`: its visibility, opacity, transform
    // and filter applied.
    void drawChild(DisplayObject& child, const RenderState& parentState);
    // Whether that child, drawn now, would paint over everything shown, fully opaque: what
    // comes before it need not be drawn. Only for a child about to be drawn.
    bool hidesAllBelow(DisplayObject& child, const RenderState& parentState);
    // Whether something on `stage`, drawn with `state`, hides all below it: a child of the
    // stage's, or of a child drawn as it is (neither filtered, hidden nor translucent), where
    // full-screen pictures stand; deeper ones are not looked for.
    bool hidesAll(DisplayObjectContainer& stage, const RenderState& state);
    // One texture's quad at its box in the current object's space.
    void drawTexture(const Texture& texture, const RenderState& state);
    // Draws `object`'s content with `state` (its filter not applied) into a new bitmap of
    // `width` by `height` pixels, cleared to `background` and cut to `clip` when one is given,
    // and reads it back as ARGB8888; null, with a log line, when the renderer cannot. What is
    // batched is drawn first and the renderer's target, clip and colour are put back, so it
    // works in the middle of a frame.
    rt::SurfacePtr drawOffscreen(DisplayObject& object, const RenderState& state, int width, int height,
                                 SDL_Color background, const SDL_Rect* clip = nullptr);

    // How many calls reached the renderer since begin(); tests use it to see batching.
    int drawCalls() const { return drawCalls_; }

private:
    // Cuts an upright quad (its edges along the axes) to the whole texels that show in the
    // visible area, its texture coordinates with it: SDL's software renderer scales a picture
    // that crosses its target's edge into a temporary picture of the whole size first. False
    // when nothing is visible.
    bool cutToVisible(rt::Point corners[4], SDL_FPoint uv[4], int bitmapWidth, int bitmapHeight) const;
    // An `opaque` texture drawn at full opacity is copied rather than blended.
    void quad(SDL_Texture* texture, bool opaque, const rt::Point corners[4], const SDL_FPoint uv[4], double alpha);
    void flush();

    SDL_Renderer* renderer_ = nullptr;
    double contentScale_ = 1;
    bool software_ = false;
    rt::Rectangle visible_;
    SDL_Texture* batchTexture_ = nullptr;
    // Set for the batches of opaque textures: whether they are copied, or blended.
    std::optional<bool> batchCopies_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

} // namespace gpu
