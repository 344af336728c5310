#include "runtime/DecoderDevice.hpp"

#include "runtime/MixerLock.hpp"

#include <utility>

namespace rt {

namespace {
// The device never plays: a buffer of about a millisecond keeps SDL's thread's waits short.
constexpr int BUFFER_FRAMES = 64;
} // namespace

DecoderDevice::DecoderDevice()
    : device_(std::make_unique<MixerDevice>("dummy", BUFFER_FRAMES)), closer_([this] { closeWhenAsked(); }) {}

DecoderDevice::~DecoderDevice() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    closer_.join();
    // The audio subsystem ends on the thread that started it.
    device_.reset();
}

std::shared_ptr<const AudioClip> DecoderDevice::decode(std::string_view bytes) {
    decoded_ = true;
    if (std::exchange(closing_, false)) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !closeAsked_; });
        device_.reset();
    }
    if (!device_) device_ = std::make_unique<MixerDevice>("dummy", BUFFER_FRAMES);
    const std::lock_guard lock(MixerLock::mutex());
    return device_->decode(bytes);
}

void DecoderDevice::turnPassed() {
    if (!std::exchange(decoded_, false) || closing_ || !device_) return;
    closing_ = true;
    {
        const std::lock_guard lock(mutex_);
        closeAsked_ = true;
    }
    changed_.notify_all();
}

void DecoderDevice::closeWhenAsked() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closeAsked_ || ending_; });
        if (ending_) return;
        MixerDevice* device = device_.get();
        lock.unlock();
        {
            const std::lock_guard mixer(MixerLock::mutex());
            device->closeAudio();
        }
        lock.lock();
        closeAsked_ = false;
        changed_.notify_all();
    }
}

} // namespace rt
