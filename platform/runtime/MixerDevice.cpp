#include "runtime/MixerDevice.hpp"

#include "runtime/Error.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace rt {

MixerDevice::MixerDevice(const char* driver, int bufferFrames) {
    // The environment's SDL_AUDIODRIVER must not win over a driver asked for by name.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) throw Error(std::string("cannot start audio: ") + SDL_GetError());
    if (Mix_OpenAudioDevice(AudioClip::RATE, AUDIO_S16SYS, AudioClip::CHANNELS, bufferFrames, nullptr, 0) != 0) {
        // Copied before SDL_QuitSubSystem, which may replace SDL's error text. The destructor does
        // not run after a throwing constructor, so the subsystem is released here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("cannot open an audio device: " + reason);
    }
}

MixerDevice::~MixerDevice() {
    closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::closeAudio() {
    if (std::exchange(audioOpen_, false)) Mix_CloseAudio();
}

std::shared_ptr<const AudioClip> MixerDevice::decode(std::string_view bytes) const {
    if (bytes.empty()) throw Error("the file is empty");
    // The final 1 makes SDL_mixer free the stream, on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) throw Error(SDL_GetError());
    return std::make_shared<const AudioClip>(chunk);
}

} // namespace rt
