#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace rt {

// A whole sound decoded into memory. Every clip has the same sample format, whichever backend
// decoded it, so lengths agree to the sample everywhere.
class AudioClip {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    // Signed 16-bit samples, interleaved.
    static constexpr int FRAME_BYTES = 2 * CHANNELS;

    // Takes the decoded chunk over.
    explicit AudioClip(Mix_Chunk* chunk);
    // A clip of samples decoded elsewhere, in the clips' own format.
    static std::shared_ptr<const AudioClip> fromSamples(const std::vector<std::int16_t>& samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::uint32_t frames() const;
    double lengthMs() const;
    // The length left from `fromMs` to the end; 0 when it starts at or past the end.
    double remainingMs(double fromMs) const;
    // The frame nearest to `ms`, at most frames().
    std::uint32_t frameAt(double ms) const;
    // The samples from `frame` on, for the mixer to read.
    std::uint8_t* samplesFrom(std::uint32_t frame) const;

private:
    Mix_Chunk* chunk_;
};

} // namespace rt
