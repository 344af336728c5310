#pragma once

#include <cstdint>

namespace rt {

// Reads how much memory the process holds in RAM (its resident set). The system's record stays
// open while the reader lives, so that a display updated every frame reads it with one call
// and allocates nothing.
class ResidentMemory {
public:
    ResidentMemory();
    ~ResidentMemory();
    ResidentMemory(const ResidentMemory&) = delete;
    ResidentMemory& operator=(const ResidentMemory&) = delete;

    // In bytes, now; 0 when the system does not say.
    std::uint64_t bytes() const;

private:
    int file_;
    std::uint64_t pageSize_;
};

} // namespace rt
