#pragma once

#include "runtime/ResidentMemory.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

// What the endurance runs share: how long they play, and how their memory is read.
namespace longrun {

// Simulated minutes: five by default; the environment's QUILL_ENDURANCE_MINUTES asks for more.
inline int minutesAsked() {
    const char* text = std::getenv("QUILL_ENDURANCE_MINUTES");
    return text ? std::max(1, std::atoi(text)) : 5;
}

// Freed memory that the allocator keeps mapped is handed back first, so that the figure is what
// the process holds rather than where the heap's top happened to be.
inline long residentKiB() {
    ::malloc_trim(0);
    return static_cast<long>(rt::ResidentMemory().bytes() / 1024);
}

// The sanitizer's own bookkeeping grows with the run: memory is not measured under it.
inline bool underAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

} // namespace longrun
