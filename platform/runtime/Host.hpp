#pragma once

#include "runtime/Clock.hpp"

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace rt {

class Runtime;

// Where the runtime's picture goes and where its input comes from: a desktop window, or an
// offscreen picture for headless runs.
class Host {
public:
    virtual ~Host() = default;
    virtual SDL_Renderer* renderer() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The size of the whole screen the picture could fill.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Whether a touch screen is attached.
    virtual bool touchscreen() const = 0;
    // Hands pending window and input events to the runtime.
    virtual void pollEvents(Runtime& runtime) = 0;
    // Sleeps until an event arrives or `timeout` passes, and not much longer: the runtime
    // calls it with the time left until the next frame or timer.
    virtual void wait(Micros timeout) = 0;
    virtual void present() = 0;
    // The picture as last presented, readable until the next frame is drawn into it; null
    // where the host does not keep it (a GPU renderer's buffer is undefined once presented).
    virtual const SDL_Surface* presentedPicture() const { return nullptr; }
    // Changes the picture's size; may replace the renderer (the runtime tells its layers first).
    virtual void resize(int width, int height) = 0;
    virtual bool replacesRendererOnResize() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    // The desktop window; null when there is none.
    virtual SDL_Window* window() const { return nullptr; }
};

} // namespace rt
