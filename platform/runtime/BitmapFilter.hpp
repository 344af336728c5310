#pragma once

struct SDL_Surface;

namespace rt {

// How far, in pixels, a filter's result reaches beyond the picture it is given.
struct FilterMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// An effect on a native display object's whole picture, applied offscreen on the CPU. A
// filter in an object's list is read when the object's picture is made; a change to it shows
// once the list is set again.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual FilterMargins margins() const = 0;
    // Changes `pixels` (premultiplied ARGB8888), which holds the picture with margins() of
    // clear pixels around it already.
    virtual void apply(SDL_Surface& pixels) const = 0;
};

} // namespace rt
