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

// Repeating and one-shot timers on the runtime's clock. Due timers fire in time order (ties in
// the order they were started). A repeating timer that is late fires once and then keeps its
// period from now on, rather than firing a burst to catch up. The records of ended timers are
// kept for the next ones, so a steady rhythm of timers allocates nothing.
class TimerService {
public:
    explicit TimerService(const Clock& clock) : clock_(clock) {}

    TimerHandle start(double periodMs, std::function<void()> tick);
    // Calls `call` once, `delayMs` from now; the timer has ended when the call runs, so the
    // call may start the next one.
    TimerHandle once(double delayMs, std::function<void()> call);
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
        TimerHandle handle = 0;
        Micros period = 0;
        Micros due = 0;
        std::uint64_t order = 0;
        std::function<void()> tick;
        bool repeating = true;
        bool cancelled = false;
    };
    TimerHandle add(double periodMs, std::function<void()> tick, bool repeating);
    Timer* earliestDue(Micros limit);
    // Takes the cancelled timers out, their records (and the ticks' captures released) kept.
    void retireCancelled();

    const Clock& clock_;
    // Pointers stay put while a tick runs, even if the tick starts or cancels timers.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Timer>> spare_;
    std::uint64_t order_ = 0;
    int firing_ = 0;
};

} // namespace rt
