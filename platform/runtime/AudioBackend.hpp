#pragma once

#include "runtime/AudioClip.hpp"
#include "runtime/Clock.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace rt {

// What the runtime's sounds play on. It plays voices numbered 0 to VOICES - 1, one sound at a
// time on each; SoundMixer hands the voices out and keeps the volumes.
class AudioBackend {
public:
    // Enough for the music, a running loop and several overlapping voices.
    static constexpr int VOICES = 32;

    virtual ~AudioBackend() = default;

    // Throws rt::Error saying why `bytes` are no sound it can play.
    virtual std::shared_ptr<const AudioClip> decode(std::string_view bytes) = 0;
    // Plays `clip` on `voice` from `fromMs` to its end, and `loops` more times from `fromMs`,
    // at `volume` (which the global volume then multiplies). False when it cannot start.
    virtual bool start(int voice, std::shared_ptr<const AudioClip> clip, double fromMs, int loops, double volume) = 0;
    // Silences the voice and lets its clip go.
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual void setGlobalVolume(double volume) = 0;
    // Milliseconds played on `voice` since it started, every loop included.
    virtual double played(int voice) const = 0;
    virtual bool finished(int voice) const = 0;
    // When the next playing voice ends, if the backend keeps time on the runtime's clock.
    virtual std::optional<Micros> nextEnd() const = 0;
    // Once every loop turn.
    virtual void turnPassed() {}
};

} // namespace rt
