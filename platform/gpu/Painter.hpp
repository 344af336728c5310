#pragma once

#include "gpu/DisplayObject.hpp"

#include <SDL.h>

#include <vector>

namespace gpu {

class Texture;

// Draws the display tree as textured triangles, batched: consecutive quads of the same
// texture go to the renderer in one call. Its buffers are kept between frames, so a frame
// of the same size allocates nothing.
class Painter {
public:
    void begin(SDL_Renderer* renderer);
    // Draws what is still batched.
    void finish();
    SDL_Renderer* renderer() const { return renderer_; }

    // Draws a child of an object drawn with `parentState`: its visibility, opacity, transform
    // and filter applied.
    void drawChild(DisplayObject& child, const RenderState& parentState);
    // One texture's quad at its box in the current object's space.
    void drawTexture(const Texture& texture, const RenderState& state);
    // A bitmap's whole picture as a quad of `width` by `height` points (filters use it).
    void drawPicture(SDL_Texture* picture, double width, double height, const RenderState& state);

    // How many calls reached the renderer since begin(); tests use it to see batching.
    int drawCalls() const { return drawCalls_; }

private:
    void quad(SDL_Texture* texture, const rt::Point corners[4], const SDL_FPoint uv[4], double alpha);
    void flush();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

} // namespace gpu
