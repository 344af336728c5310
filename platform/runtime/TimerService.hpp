#pragma once

#include "runtime/Clock.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class Scope;

// Identifies one timer; handles are never reused within a process, so a stale handle
// cancels nothing. 0 is never issued.
using TimerHandle = std::uint32_t;

// Repeating and one-shot timers on the runtime's clock. Due timers fire in time order (ties in
// the order they were started). A repeating timer that is late fires once and then keeps its
// period from now on, rather than firing a burst to catch up. The records of ended timers are
// kept for the next ones, so a steady rhythm of timers allocates nothing.
//
// Delays that are not numbers or negative count as 0, and delays beyond MAX_DELAY_MS wait that
// long. A one-shot timer of 0 fires at the next firing, never inside the one that started it;
// a repeating timer's period is at least a millisecond. A tick may cancel or restart any timer,
// its own included, and may destroy whoever started it: the running tick is released only once
// it has returned. Timers started with a scope end with it (see Scope).
class TimerService {
public:
    // About 24.8 days.
    static constexpr double MAX_DELAY_MS = 2147483647;

    explicit TimerService(const Clock& clock) : clock_(clock) {}
    ~TimerService();
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    TimerHandle start(double periodMs, std::function<void()> tick);
    TimerHandle start(double periodMs, std::function<void()> tick, Scope& scope);
    // Calls `call` once, `delayMs` from now; the timer has ended when the call runs, so the
    // call may start the next one.
    TimerHandle once(double delayMs, std::function<void()> call);
    TimerHandle once(double delayMs, std::function<void()> call, Scope& scope);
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
    static Micros delayOf(double ms, bool repeating);
    struct Timer {
        TimerHandle handle = 0;
        Micros period = 0;
        Micros due = 0;
        std::uint64_t order = 0;
        std::function<void()> tick;
        bool repeating = true;
        bool cancelled = false;
        Scope* scope = nullptr;
    };
    TimerHandle add(double ms, std::function<void()> tick, bool repeating, Scope* scope);
    // Marks the timer ended; its scope lets it go.
    void end(Timer& timer);
    // The earliest timer due by `limit` among those armed before the order `armedBefore`.
    Timer* earliestDue(Micros limit, std::uint64_t armedBefore);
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
