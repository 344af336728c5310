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
    const Micros period = periodOf(periodMs);
    const TimerHandle handle = nextHandle();
    timers_.push_back(std::make_unique<Timer>(Timer{handle, period, clock_.now() + period, order_++, std::move(tick)}));
    return handle;
}

void TimerService::cancel(TimerHandle handle) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->handle != handle || (*it)->cancelled) continue;
        (*it)->cancelled = true;
        // A tick may cancel its own timer; destroy it only once no tick is running.
        if (firing_ == 0) timers_.erase(it);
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
        Micros next = t->due + t->period;
        if (next <= now) next = now + t->period;
        t->due = next;
        t->order = order_++;
        t->tick();
        ++fired;
    }
    if (--firing_ == 0) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
    return fired;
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
