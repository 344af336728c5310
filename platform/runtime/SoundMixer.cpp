#include "runtime/SoundMixer.hpp"

#include "runtime/Error.hpp"
#include "runtime/MixerAudio.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/SilentAudio.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/Trace.hpp"

#include <algorithm>

namespace rt {

SoundMixer::SoundMixer(SoundOutput output, bool headless, const Clock& clock) : output_(SoundOutput::SILENT) {
    if (output == SoundOutput::DEVICE || (output == SoundOutput::AUTOMATIC && !headless)) {
        try {
            backend_ = std::make_unique<MixerAudio>();
            // Reached only when the device has opened. After a failure output_ stays SILENT and
            // backend_ stays null, so the silent backend is made below.
            output_ = SoundOutput::DEVICE;
        } catch (const Error& e) {
            trace("no sound output (", e.what(), "); sounds play silently");
        }
    }
    if (!backend_) backend_ = std::make_unique<SilentAudio>(clock);
    // SDL_mixer keeps its master volume from one opening to the next.
    backend_->setGlobalVolume(volume_);
}

SoundMixer::~SoundMixer() {
    // The backend still exists here, so each channel can read how far it has played before its
    // mixer pointer is cleared.
    for (auto& channel : channels_) {
        if (channel) channel->detach();
    }
}

SoundTransform SoundMixer::soundTransform() { return SoundTransform(Runtime::current().soundMixer().volume()); }

void SoundMixer::setSoundTransform(const SoundTransform& transform) {
    Runtime::current().soundMixer().setVolume(transform.volume);
}

void SoundMixer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    backend_->setGlobalVolume(volume_);
}

std::shared_ptr<SoundChannel> SoundMixer::start(std::shared_ptr<const SoundSource> source, double startTime, int loops,
                                                double volume) {
    const auto free = std::find(channels_.begin(), channels_.end(), nullptr);
    if (free == channels_.end()) return nullptr;
    const int voice = static_cast<int>(free - channels_.begin());
    // Read now, because source is moved from two lines below.
    const bool ready = source->clip != nullptr;
    const std::shared_ptr<SoundChannel> channel = idleChannel();
    channel->reset(*this, voice, std::move(source), startTime, loops, volume);
    // The slot is filled only after this succeeds, so a failed start leaves the voice free and the
    // channel object idle again.
    if (ready && !channel->begin()) return nullptr;
    *free = channel;
    return channel;
}

void SoundMixer::update() {
    backend_->turnPassed();
    // A copy keeps each channel alive while its listeners run; it allocates nothing.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (const std::shared_ptr<SoundChannel> channel = channels_[i]) channel->update();
    }
}

std::shared_ptr<SoundChannel> SoundMixer::idleChannel() {
    // Held here alone, a channel is neither playing (the voices hold those) nor in anybody's hands.
    const auto idle = std::find_if(made_.begin(), made_.end(), [](const auto& c) { return c.use_count() == 1; });
    if (idle != made_.end()) return *idle;
    made_.push_back(std::shared_ptr<SoundChannel>(new SoundChannel));
    return made_.back();
}

// Moving out leaves the slot null, which is what start() looks for.
std::shared_ptr<SoundChannel> SoundMixer::release(int voice) { return std::move(channels_[voice]); }

} // namespace rt
