/*
 * Takes one playing through WAITING, PLAYING and ENDED on a voice the mixer gives it. The mixer
 * calls reset() first, then begin() at once, or update() calls it when the clip arrives. Playing
 * out and stop() both go through end(), which gives the voice back. mixer_ is null once the
 * channel has ended, so played() and setSoundTransform() check the state before using it.
 */
#include "runtime/SoundChannel.hpp"

#include "runtime/SoundMixer.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

void SoundChannel::reset(SoundMixer& mixer, int voice, std::shared_ptr<const SoundSource> source, double startTime,
                         int loops, double volume) {
    removeAllListeners();
    mixer_ = &mixer;
    voice_ = voice;
    source_ = std::move(source);
    startTime_ = std::max(0.0, startTime);
    loops_ = std::max(0, loops);
    volume_ = std::clamp(volume, 0.0, 1.0);
    state_ = State::WAITING;
    segment_ = 0;
    total_ = 0;
    playedAtEnd_ = 0;
}

bool SoundChannel::begin() {
    segment_ = source_->clip->remainingMs(startTime_);
    // Adding 1.0 makes the sum a double, so a huge loop count cannot overflow int. A segment of
    // 4000 ms with 1 loop gives 8000.
    total_ = segment_ * (loops_ + 1.0);
    if (!mixer_->backend().start(voice_, source_->clip, startTime_, loops_, volume_)) return false;
    state_ = State::PLAYING;
    return true;
}

void SoundChannel::update() {
    if (state_ == State::WAITING) {
        if (source_->clip) {
            if (!begin()) end(0, true);
        } else if (source_->silent) {
            end(0, true);
        }
        return;
    }
    if (state_ == State::PLAYING && mixer_->backend().finished(voice_)) end(total_, true);
}

void SoundChannel::stop() {
    if (state_ != State::ENDED) end(played(), false);
}

void SoundChannel::end(double played, bool complete) {
    // Kept in a local because mixer_ is cleared before release(). The voice is free by the time
    // listeners run, so one of them may start a sound on it.
    SoundMixer* mixer = mixer_;
    if (state_ == State::PLAYING) mixer->backend().stop(voice_);
    playedAtEnd_ = played;
    state_ = State::ENDED;
    mixer_ = nullptr;
    // Keeps this channel alive until its listeners have run, whoever else lets it go.
    const std::shared_ptr<SoundChannel> self = mixer->release(voice_);
    if (complete) {
        Event event(SOUND_COMPLETE);
        dispatchEvent(event);
    }
}

void SoundChannel::detach() {
    // Comes first because played() needs the state and the mixer that the next lines change.
    playedAtEnd_ = played();
    state_ = State::ENDED;
    mixer_ = nullptr;
}

double SoundChannel::played() const {
    switch (state_) {
    case State::WAITING:
        return 0;
    case State::PLAYING:
        return std::min(mixer_->backend().played(voice_), total_);
    case State::ENDED:
        break;
    }
    return playedAtEnd_;
}

double SoundChannel::position() const {
    if (segment_ <= 0) return startTime_;
    const double p = played();
    // With a start of 1000, a segment of 4000 and a total of 8000, 5000 played gives 2000. At 8000
    // fmod would give 0, the start again, so the full segment is used and the result is 5000.
    return startTime_ + (p >= total_ ? segment_ : std::fmod(p, segment_));
}

int SoundChannel::timesLooped() const {
    if (segment_ <= 0) return 0;
    return std::min(loops_, static_cast<int>(played() / segment_));
}

SoundTransform SoundChannel::soundTransform() const { return SoundTransform(volume_); }

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    volume_ = std::clamp(transform.volume, 0.0, 1.0);
    if (state_ == State::PLAYING) mixer_->backend().setVolume(voice_, volume_);
}

double SoundChannel::audibleVolume() const {
    return state_ == State::PLAYING && segment_ > 0 ? volume_ * mixer_->volume() : 0;
}

} // namespace rt
