#pragma once

#include "runtime/Runtime.hpp"

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_stdinc.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

// While it lives, the renderer draws into a picture of its own, cleared to `background` and cut
// to `clip` when one is given; the previous target, clip and draw colour come back when it
// goes. Targets nest.
class OffscreenTarget {
public:
    OffscreenTarget(SDL_Renderer* renderer, int width, int height, SDL_Color background = {0, 0, 0, 0},
                    const SDL_Rect* clip = nullptr);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the picture could not be made (one log line); nothing was switched then.
    bool ready() const { return target_ != nullptr; }
    // What has been drawn, ARGB8888 (premultiplied where drawn onto clear pixels); null when
    // not ready or when the pixels cannot be read.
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
