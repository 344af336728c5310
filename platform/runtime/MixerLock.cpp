#include "runtime/MixerLock.hpp"

namespace rt {

std::mutex& MixerLock::mutex() {
    static std::mutex lock;
    return lock;
}

} // namespace rt
