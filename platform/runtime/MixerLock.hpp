#pragma once

#include <mutex>

namespace rt {

// SDL_mixer's state is the process's own: whatever may touch it while a decoder's device closes
// on a thread of its own (decoding, freeing a decoded sound) holds this lock.
class MixerLock {
public:
    MixerLock() = delete;
    static std::mutex& mutex();
};

} // namespace rt
