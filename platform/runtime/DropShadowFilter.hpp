#pragma once

#include "runtime/BitmapFilter.hpp"

#include <cstdint>

namespace rt {

// A shadow of the picture's shape under it: offset by `distance` pixels at `angle` degrees
// (clockwise from the x axis, 45: down and right), in `color` at opacity `alpha`, softened by
// a box blur `blurX` by `blurY` pixels wide (`quality` passes of it) and made denser by
// `strength` (its opacity multiplied, up to opaque). Distances are the screen's pixels.
// An `inner` shadow falls inside the shape instead, cast by all that lies around it, and is
// drawn over the picture; `knockout` leaves the picture out, so that only the shadow shows
// (around the shape's place, or inside it for an inner one).
class DropShadowFilter : public BitmapFilter {
public:
    DropShadowFilter() = default;
    DropShadowFilter(double distance, double angle, std::uint32_t color = 0, double alpha = 1, double blurX = 4,
                     double blurY = 4, double strength = 1, int quality = 1, bool inner = false,
                     bool knockout = false)
        : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
          strength(strength), quality(quality), inner(inner), knockout(knockout) {}

    double distance = 4;
    double angle = 45;
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    FilterMargins margins() const override;
    void apply(SDL_Surface& pixels) const override;

private:
    // The shadow's offset in whole pixels, and the blur boxes' half widths.
    int offsetX() const;
    int offsetY() const;
    int radiusX() const;
    int radiusY() const;
    int passes() const;
};

} // namespace rt
