#include "runtime/TimerService.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
TimerHandle nextHandle() {
    static TimerHandle counter = 0;
    return ++counter;
}
} // namespace

Micros TimerService::periodOf(double periodMs) {
    // Below a millisecond a repeating timer would starve everything else.
    return std::max<Micros>(1000, std::llround(periodMs * 1000.0));
}

TimerHandle TimerService::start(double periodMs, std::function<void()> tick) {
    return add(periodMs, std::move(tick), true);
}

TimerHandle TimerService::once(double delayMs, std::function<void()> call) {
    return add(delayMs, std::move(call), false);
}

TimerHandle TimerService::add(double periodMs, std::function<void()> tick, bool repeating) {
    std::unique_ptr<Timer> timer;
    if (spare_.empty()) {
        timer = std::make_unique<Timer>();
    } else {
        timer = std::move(spare_.back());
        spare_.pop_back();
    }
    const Micros period = periodOf(periodMs);
    *timer = Timer{nextHandle(), period, clock_.now() + period, order_++, std::move(tick), repeating};
    timers_.push_back(std::move(timer));
    return timers_.back()->handle;
}

void TimerService::cancel(TimerHandle handle) {
    for (const auto& t : timers_) {
        if (t->handle != handle || t->cancelled) continue;
        t->cancelled = true;
        // A tick may cancel its own timer; retire it only once no tick is running.
        if (firing_ == 0) retireCancelled();
        return;
    }
}

void TimerService::restart(TimerHandle handle, double periodMs) {
    for (auto& t : timers_) {
        if (t->handle != handle || t->cancelled) continue;
        t->period = periodOf(periodMs);
        t->due = clock_.now() + t->period;
        t->order = order_++;
        return;
    }
}

bool TimerService::isRunning(TimerHandle handle) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [handle](const auto& t) { return t->handle == handle && !t->cancelled; });
}

TimerService::Timer* TimerService::earliestDue(Micros limit) {
    Timer* best = nullptr;
    for (auto& t : timers_) {
        if (t->cancelled || t->due > limit) continue;
        if (!best || t->due < best->due || (t->due == best->due && t->order < best->order)) best = t.get();
    }
    return best;
}

int TimerService::fireDue() {
    const Micros now = clock_.now();
    int fired = 0;
    ++firing_;
    // Only what is due now fires; a timer re-armed for `now` or later waits for the next call.
    while (Timer* t = earliestDue(now)) {
        if (t->repeating) {
            Micros next = t->due + t->period;
            if (next <= now) next = now + t->period;
            t->due = next;
            t->order = order_++;
        } else {
            t->cancelled = true;
        }
        t->tick();
        ++fired;
    }
    if (--firing_ == 0) retireCancelled();
    return fired;
}

void TimerService::retireCancelled() {
    // Releasing a tick's captures may cancel other timers: those are only marked meanwhile.
    ++firing_;
    auto kept = timers_.begin();
    for (auto& t : timers_) {
        if (!t->cancelled) {
            *kept++ = std::move(t);
            continue;
        }
        t->tick = nullptr;
        spare_.push_back(std::move(t));
    }
    timers_.erase(kept, timers_.end());
    --firing_;
}

std::optional<Micros> TimerService::nextDue() const {
    std::optional<Micros> due;
    for (const auto& t : timers_) {
        if (!t->cancelled && (!due || t->due < *due)) due = t->due;
    }
    return due;
}

std::size_t TimerService::size() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; }));
}

} // namespace rt
