#include "runtime/AudioClip.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace rt {

AudioClip::AudioClip(Mix_Chunk* chunk) : chunk_(chunk) {}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

std::uint32_t AudioClip::frames() const { return chunk_->alen / FRAME_BYTES; }

double AudioClip::lengthMs() const { return frames() * 1000.0 / RATE; }

double AudioClip::remainingMs(double fromMs) const { return std::max(0.0, lengthMs() - fromMs); }

std::uint32_t AudioClip::frameAt(double ms) const {
    const double frame = std::round(std::max(0.0, ms) * RATE / 1000.0);
    return static_cast<std::uint32_t>(std::min<double>(frame, frames()));
}

std::uint8_t* AudioClip::samplesFrom(std::uint32_t frame) const {
    return chunk_->abuf + static_cast<std::size_t>(std::min(frame, frames())) * FRAME_BYTES;
}

} // namespace rt
