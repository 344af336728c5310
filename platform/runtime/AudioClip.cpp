#include "runtime/AudioClip.hpp"

#include "runtime/MixerLock.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>

namespace rt {

AudioClip::AudioClip(Mix_Chunk* chunk) : chunk_(chunk) {}

AudioClip::~AudioClip() {
    const std::lock_guard lock(MixerLock::mutex());
    Mix_FreeChunk(chunk_);
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(const std::vector<std::int16_t>& samples) {
    // Laid out as the mixer's own loads are, so that Mix_FreeChunk releases both blocks.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Rounds down to whole frames: five samples are 10 bytes, of which 8 are kept.
    const std::size_t bytes = samples.size() * sizeof(std::int16_t) / FRAME_BYTES * FRAME_BYTES;
    // At least one byte is asked for, since a null result for size zero would look like a failed
    // allocation.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes > 0 ? bytes : 1));
    if (!chunk || !buffer) {
        SDL_free(chunk);
        SDL_free(buffer);
        throw std::bad_alloc();
    }
    SDL_memcpy(buffer, samples.data(), bytes);
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return std::make_shared<const AudioClip>(chunk);
}

std::uint32_t AudioClip::frames() const { return chunk_->alen / FRAME_BYTES; }

double AudioClip::lengthMs() const { return frames() * 1000.0 / RATE; }

double AudioClip::remainingMs(double fromMs) const { return std::max(0.0, lengthMs() - fromMs); }

std::uint32_t AudioClip::frameAt(double ms) const {
    // At 44100 frames a second, 10 ms is frame 441. The limit is applied while still a double,
    // because converting one too large for the integer is undefined.
    const double frame = std::round(std::max(0.0, ms) * RATE / 1000.0);
    return static_cast<std::uint32_t>(std::min<double>(frame, frames()));
}

std::uint8_t* AudioClip::samplesFrom(std::uint32_t frame) const {
    return chunk_->abuf + static_cast<std::size_t>(std::min(frame, frames())) * FRAME_BYTES;
}

} // namespace rt
