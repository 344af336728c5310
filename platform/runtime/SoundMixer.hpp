#pragma once

#include "runtime/AudioBackend.hpp"
#include "runtime/Clock.hpp"
#include "runtime/RuntimeOptions.hpp"
#include "runtime/SoundSource.hpp"
#include "runtime/SoundTransform.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class SoundChannel;

// The runtime's sound output: the backend, the global volume that multiplies every channel at
// once, and the channels that play, held here until they end. Every channel it has made stays
// here for a later playing, taken up again once it has ended and nobody else holds it, so that
// steady play starts sounds without allocating. A global volume of 0 silences
// them without stopping them; raising it again lets them be heard from where they have reached.
class SoundMixer {
public:
    // Chooses the backend for `output`. The device falls back to the silent backend, saying so
    // once in the debug log, when it cannot be opened.
    SoundMixer(SoundOutput output, bool headless, const Clock& clock);
    // Channels still playing end where they are, reporting nothing.
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // The global volume of the running runtime.
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& transform);

    double volume() const { return volume_; }
    void setVolume(double volume);
    // SILENT or DEVICE: what the sounds actually play on.
    SoundOutput output() const { return output_; }
    AudioBackend& backend() { return *backend_; }

    // A channel on a free voice, started at once when `source` has its clip and otherwise when it
    // arrives. Null when every voice is taken or the backend cannot start it.
    std::shared_ptr<SoundChannel> start(std::shared_ptr<const SoundSource> source, double startTime, int loops,
                                        double volume);
    // At every loop turn: starts the channels whose data has arrived and ends those that have
    // played out, dispatching their SOUND_COMPLETE.
    void update();
    // When the next channel ends, for a backend that keeps time on the runtime's clock.
    std::optional<Micros> nextDue() const { return backend_->nextEnd(); }

private:
    friend class SoundChannel;
    // A channel that has ended and that nobody else holds, or a new one.
    std::shared_ptr<SoundChannel> idleChannel();
    // Frees the voice and hands over the channel that held it.
    std::shared_ptr<SoundChannel> release(int voice);

    SoundOutput output_;
    std::unique_ptr<AudioBackend> backend_;
    double volume_ = 1;
    std::array<std::shared_ptr<SoundChannel>, AudioBackend::VOICES> channels_;
    std::vector<std::shared_ptr<SoundChannel>> made_;
};

} // namespace rt
