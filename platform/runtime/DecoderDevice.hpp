#pragma once

#include "runtime/AudioClip.hpp"
#include "runtime/MixerDevice.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace rt {

// SDL_mixer on SDL's dummy driver, opened only to decode sounds. Closing a device waits for
// SDL's thread to wake and drain, about 3 ms: after each loop turn's decodes (a program loads
// its sounds together) the device closes on a thread of this object's, so that the wait
// overlaps the run instead of ending it, and a later decode opens it again. The thread is
// there from the start, so that nothing is allocated when the device closes.
class DecoderDevice {
public:
    // Opens the device at once; throws rt::Error saying why it cannot be.
    DecoderDevice();
    ~DecoderDevice();
    DecoderDevice(const DecoderDevice&) = delete;
    DecoderDevice& operator=(const DecoderDevice&) = delete;

    // A whole file decoded; throws rt::Error saying why it cannot be.
    std::shared_ptr<const AudioClip> decode(std::string_view bytes);
    // Called once a loop turn: the device starts closing if something was decoded since the
    // last call.
    void turnPassed();

private:
    void closeWhenAsked();

    std::unique_ptr<MixerDevice> device_;
    // Main thread only.
    bool decoded_ = false;
    bool closing_ = false;
    // Between the two threads.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closeAsked_ = false;
    bool ending_ = false;
    std::thread closer_;
};

} // namespace rt
