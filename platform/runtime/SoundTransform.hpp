#pragma once

namespace rt {

// How loud something plays: 0 is silence, 1 full volume. Values outside are clamped where applied.
struct SoundTransform {
    SoundTransform() = default;
    explicit SoundTransform(double level) : volume(level) {}
    double volume = 1;
};

} // namespace rt
