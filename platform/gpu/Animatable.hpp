#pragma once

namespace gpu {

// Something that the animation clock (Juggler) moves on by the time that passed.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace gpu
