/*
 * Plays each voice on the SDL_mixer channel of the same number and measures progress by counting
 * mixed frames. start() points the voice's chunk into its clip's samples and notes the running
 * count, which countMixed() raises on the audio thread; played() turns the difference into
 * milliseconds. Destruction has to quiet the mixer before the shared state goes.
 */
#include "runtime/MixerAudio.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
int mixerLevel(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }
} // namespace

MixerAudio::MixerAudio() : device_(nullptr) {
    Mix_AllocateChannels(VOICES);
    Mix_SetPostMix(&MixerAudio::countMixed, this);
}

MixerAudio::~MixerAudio() {
    // Members are destroyed in reverse order, mixedFrames_ and voices_ before device_ closes, so
    // the audio thread must stop using both here.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
}

void SDLCALL MixerAudio::countMixed(void* self, Uint8*, int bytes) {
    static_cast<MixerAudio*>(self)->mixedFrames_ += static_cast<std::uint64_t>(bytes / AudioClip::FRAME_BYTES);
}

std::shared_ptr<const AudioClip> MixerAudio::decode(std::string_view bytes) { return device_.decode(bytes); }

bool MixerAudio::start(int voice, std::shared_ptr<const AudioClip> clip, double fromMs, int loops, double volume) {
    Voice& v = voices_[voice];
    const std::uint32_t first = clip->frameAt(fromMs);
    // The first 0 tells SDL_mixer that the chunk does not own its samples; v.clip holds the clip
    // they belong to.
    v.tail = Mix_Chunk{0, clip->samplesFrom(first), (clip->frames() - first) * AudioClip::FRAME_BYTES,
                       static_cast<Uint8>(MIX_MAX_VOLUME)};
    v.clip = std::move(clip);
    v.startFrame = mixedFrames_;
    // Nothing left to play: finished() says so at once.
    if (v.tail.alen == 0) return true;
    Mix_Volume(voice, mixerLevel(volume));
    if (Mix_PlayChannel(voice, &v.tail, loops) != voice) {
        v.clip.reset();
        return false;
    }
    return true;
}

void MixerAudio::stop(int voice) {
    Mix_HaltChannel(voice);
    voices_[voice].clip.reset();
}

void MixerAudio::setVolume(int voice, double volume) { Mix_Volume(voice, mixerLevel(volume)); }

void MixerAudio::setGlobalVolume(double volume) { Mix_MasterVolume(mixerLevel(volume)); }

double MixerAudio::played(int voice) const {
    // Counts from start() whatever fromMs was, and runs on after the sound has ended.
    return static_cast<double>(mixedFrames_ - voices_[voice].startFrame) * 1000.0 / AudioClip::RATE;
}

bool MixerAudio::finished(int voice) const { return voices_[voice].tail.alen == 0 || Mix_Playing(voice) == 0; }

} // namespace rt
