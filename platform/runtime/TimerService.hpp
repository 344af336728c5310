#pragma once

#include "runtime/Clock.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

// Identifies one timer; handles are never reused within a process, so a stale handle
// cancels nothing. 0 is never issued.
using TimerHandle = std::uint32_t;

// Repeating timers on the runtime's clock. Due timers fire in time order (ties in the order
// they were started). A timer that is late fires once and then keeps its period from now on,
// rather than firing a burst to catch up.
class TimerService {
public:
    explicit TimerService(const Clock& clock) : clock_(clock) {}

    TimerHandle start(double periodMs, std::function<void()> tick);
    // Cancelling an unknown, fired-out or already cancelled handle does nothing.
    void cancel(TimerHandle handle);
    // Gives a running timer a new period and counts it afresh from now, in place.
    void restart(TimerHandle handle, double periodMs);
    bool isRunning(TimerHandle handle) const;

    // Fires every timer due at or before the clock's time; returns how many ticks ran.
    int fireDue();
    // The due time of the earliest timer, if any.
    std::optional<Micros> nextDue() const;
    std::size_t size() const;

private:
    static Micros periodOf(double periodMs);
    struct Timer {
        TimerHandle handle;
        Micros period;
        Micros due;
        std::uint64_t order;
        std::function<void()> tick;
        bool cancelled = false;
    };
    Timer* earliestDue(Micros limit);

    const Clock& clock_;
    // Pointers stay put while a tick runs, even if the tick starts or cancels timers.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::uint64_t order_ = 0;
    int firing_ = 0;
};

} // namespace rt
