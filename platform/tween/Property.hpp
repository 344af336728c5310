#pragma once

#include <cstddef>

namespace tween {

// What a tween can animate, in the units of the object's own display tree: rotation is in
// radians on the GPU tree and in degrees on the native one. WIDTH and HEIGHT are the size of
// the bounds in the parent's space, reached by rescaling. SCALE sets scaleX and scaleY together
// and starts from scaleX.
enum PropertyName { X, Y, ROTATION, WIDTH, HEIGHT, ALPHA, SCALE_X, SCALE_Y, SCALE };

inline constexpr std::size_t PROPERTY_NAME_COUNT = SCALE + 1;

// A property and the value a tween takes it to.
struct Property {
    PropertyName name;
    double value;
};

} // namespace tween
