#pragma once

#include "runtime/AudioBackend.hpp"
#include "runtime/MixerDevice.hpp"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace rt {

// Plays on the audio device through SDL_mixer, one mixing channel per voice. How far a voice
// has played is counted in the frames the mixer has mixed since it started, so it follows the
// device rather than any clock (to within one mixing buffer).
class MixerAudio final : public AudioBackend {
public:
    // Throws rt::Error when no audio device can be opened.
    MixerAudio();
    ~MixerAudio() override;

    std::shared_ptr<const AudioClip> decode(std::string_view bytes) override;
    bool start(int voice, std::shared_ptr<const AudioClip> clip, double fromMs, int loops, double volume) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    void setGlobalVolume(double volume) override;
    double played(int voice) const override;
    bool finished(int voice) const override;
    std::optional<Micros> nextEnd() const override { return std::nullopt; }

private:
    struct Voice {
        // The clip from the start position on; looping replays this, so every loop starts there.
        Mix_Chunk tail{};
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t startFrame = 0;
    };
    static void SDLCALL countMixed(void* self, Uint8* stream, int bytes);

    MixerDevice device_;
    std::array<Voice, VOICES> voices_;
    // Written by the audio thread after each mixing buffer.
    std::atomic<std::uint64_t> mixedFrames_{0};
};

} // namespace rt
