#pragma once

#include "runtime/Runtime.hpp"

#include <SDL_rect.h>
#include <SDL_stdinc.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

// While it lives, the renderer draws into a clear picture of its own; the previous target,
// clip and draw colour come back when it goes. Targets nest.
class OffscreenTarget {
public:
    OffscreenTarget(SDL_Renderer* renderer, int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the picture could not be made (one log line); nothing was switched then.
    bool ready() const { return target_ != nullptr; }
    // What has been drawn, premultiplied ARGB8888 (drawing onto clear pixels premultiplies);
    // null when not ready.
    SurfacePtr read() const;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* previous_ = nullptr;
    bool clipped_ = false;
    SDL_Rect previousClip_{};
    Uint8 colour_[4] = {};
    int width_, height_;
};

} // namespace rt
