#pragma once

#include <atomic>
#include <cstdint>

namespace rt {

// Bytes received of a transfer's body, written by the worker thread and read by the main
// thread. `reportPending` is set while a report of them waits in the main loop, so that a
// transfer has at most one report there.
struct TransferProgress {
    std::atomic<std::uint64_t> loaded{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> reportPending{false};
};

} // namespace rt
