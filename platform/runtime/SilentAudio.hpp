#pragma once

#include "runtime/AudioBackend.hpp"
#include "runtime/DecoderDevice.hpp"

#include <array>
#include <memory>
#include <string>

namespace rt {

// Plays nothing, but keeps each voice's time on the runtime's clock exactly as the device would
// play it, so that headless runs and tests see the real lengths, loops and ends. It decodes with
// SDL_mixer on SDL's dummy driver, as the device backend does, so the lengths are the same.
class SilentAudio final : public AudioBackend {
public:
    explicit SilentAudio(const Clock& clock);

    std::shared_ptr<const AudioClip> decode(std::string_view bytes) override;
    bool start(int voice, std::shared_ptr<const AudioClip> clip, double fromMs, int loops, double volume) override;
    void stop(int voice) override;
    void setVolume(int, double) override {}
    void setGlobalVolume(double) override {}
    double played(int voice) const override;
    bool finished(int voice) const override;
    std::optional<Micros> nextEnd() const override;
    void turnPassed() override;

private:
    struct Voice {
        bool active = false;
        Micros start = 0;
        Micros end = 0;
    };

    const Clock& clock_;
    std::unique_ptr<DecoderDevice> decoder_;
    std::string decoderError_;
    std::array<Voice, VOICES> voices_{};
};

} // namespace rt
