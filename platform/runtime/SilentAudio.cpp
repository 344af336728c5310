#include "runtime/SilentAudio.hpp"

#include "runtime/Error.hpp"
#include "runtime/Trace.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

SilentAudio::SilentAudio(const Clock& clock) : clock_(clock) {
    try {
        decoder_ = std::make_unique<DecoderDevice>();
    } catch (const Error& e) {
        decoderError_ = e.what();
        trace("no sound decoder (", decoderError_, "); every sound stays silent");
    }
}

std::shared_ptr<const AudioClip> SilentAudio::decode(std::string_view bytes) {
    if (!decoder_) throw Error("no sound decoder: " + decoderError_);
    return decoder_->decode(bytes);
}

void SilentAudio::turnPassed() {
    if (decoder_) decoder_->turnPassed();
}

bool SilentAudio::start(int voice, std::shared_ptr<const AudioClip> clip, double fromMs, int loops, double) {
    // Loops are extra plays: 1500 ms left with 2 loops lasts 4500 ms, so the end is 4500000
    // microseconds after the start.
    const double totalMs = clip->remainingMs(fromMs) * (loops + 1.0);
    const Micros now = clock_.now();
    voices_[voice] = Voice{true, now, now + std::llround(totalMs * 1000.0)};
    return true;
}

void SilentAudio::stop(int voice) { voices_[voice].active = false; }

double SilentAudio::played(int voice) const {
    const Voice& v = voices_[voice];
    return static_cast<double>(std::min(clock_.now(), v.end) - v.start) / 1000.0;
}

bool SilentAudio::finished(int voice) const { return clock_.now() >= voices_[voice].end; }

std::optional<Micros> SilentAudio::nextEnd() const {
    std::optional<Micros> next;
    for (const Voice& v : voices_) {
        // A voice past its end still counts until stop() clears it, so the time returned may
        // already have passed.
        if (v.active && (!next || v.end < *next)) next = v.end;
    }
    return next;
}

} // namespace rt
