#pragma once

#include "runtime/PointerInput.hpp"

#include <cstdint>
#include <optional>

struct SDL_Renderer;

namespace rt {

// Something the runtime draws each frame below its native display list; the GPU display
// framework is one. Layers are drawn in the order they were added.
class Layer {
public:
    virtual ~Layer() = default;
    // Once per frame, before anything is drawn; `seconds` since the previous frame.
    virtual void advance(double seconds) = 0;
    virtual void render(SDL_Renderer* renderer) = 0;
    // Whether this frame's render() paints every pixel of the renderer's target opaque, so that
    // the runtime need not clear it first (a full-screen picture in software: a clear costs
    // as much as a copy of it). Asked just before render(); by default no.
    virtual bool paintsEveryPixel(SDL_Renderer* /*renderer*/) { return false; }
    // A mark that changes whenever render() would draw something else; while it and the native
    // display list stay the same, the runtime leaves the last picture on the screen. None (the
    // default): the picture may change every frame.
    virtual std::optional<std::uint64_t> pictureStamp() const { return std::nullopt; }
    // A pointer report that nothing above took; true when the layer used it.
    virtual bool pointer(const PointerInput& input) = 0;
    // The renderer is about to be replaced: release everything made with it.
    virtual void rendererReset() = 0;
};

} // namespace rt
