#pragma once

#include "runtime/AudioClip.hpp"

#include <memory>
#include <string_view>

namespace rt {

// SDL_mixer opened on an audio driver, in AudioClip's sample format whatever the hardware
// wants (SDL converts). Only one can be open in a process.
class MixerDevice {
public:
    // About 23 ms: small enough for effects to start on the tap.
    static constexpr int PLAYBACK_BUFFER_FRAMES = 1024;

    // `driver` names an SDL audio driver ("dummy" plays nothing and needs no sound card); null
    // lets SDL choose as usual. SDL's thread for the device waits one buffer between turns, and
    // two when the device closes. Throws rt::Error when the driver or its device cannot be opened.
    explicit MixerDevice(const char* driver, int bufferFrames = PLAYBACK_BUFFER_FRAMES);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // A whole file (MP3, WAV, Ogg, ...) decoded; throws rt::Error saying why it cannot be.
    std::shared_ptr<const AudioClip> decode(std::string_view bytes) const;
    // Closes the device ahead of the object's end, which then only ends the audio subsystem:
    // the wait for SDL's thread may so happen on another thread, while nothing else uses SDL_mixer.
    void closeAudio();
    bool audioOpen() const { return audioOpen_; }

private:
    bool audioOpen_ = true;
};

} // namespace rt
