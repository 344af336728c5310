/*
 * Keeps timers in an unsorted list and runs the due ones when fireDue() is called. Repeating and
 * one-shot timers alike are made by add(), which reuses a spare record when there is one.
 * Cancelling only marks a record; retireCancelled() moves it to the spares once no tick is
 * running. The counter order_ breaks ties between equal due times and also tells timers armed
 * during a firing pass from those armed before it.
 */
#include "runtime/TimerService.hpp"

#include "runtime/Scope.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {
TimerHandle nextHandle() {
    static TimerHandle counter = 0;
    return ++counter;
}
void cancelFromScope(void* service, std::uint64_t handle) {
    static_cast<TimerService*>(service)->cancel(static_cast<TimerHandle>(handle));
}

} // namespace

// Unties the timers still listed, so a scope that outlives the service holds no pointer to it.
TimerService::~TimerService() {
    for (auto& t : timers_) end(*t);
}

// NaN is tested first because clamping would let it through. A delay of 0.25 ms becomes 250
// microseconds for a one-shot timer but 1000 for a repeating one.
Micros TimerService::delayOf(double ms, bool repeating) {
    const double bounded = std::isnan(ms) ? 0 : std::clamp(ms, 0.0, MAX_DELAY_MS);
    const Micros micros = std::llround(bounded * 1000.0);
    // Below a millisecond a repeating timer would starve everything else.
    return repeating ? std::max<Micros>(1000, micros) : micros;
}

TimerHandle TimerService::start(double periodMs, std::function<void()> tick) {
    return add(periodMs, std::move(tick), true, nullptr);
}

TimerHandle TimerService::start(double periodMs, std::function<void()> tick, Scope& scope) {
    return add(periodMs, std::move(tick), true, &scope);
}

TimerHandle TimerService::once(double delayMs, std::function<void()> call) {
    return add(delayMs, std::move(call), false, nullptr);
}

TimerHandle TimerService::once(double delayMs, std::function<void()> call, Scope& scope) {
    return add(delayMs, std::move(call), false, &scope);
}

TimerHandle TimerService::add(double ms, std::function<void()> tick, bool repeating, Scope* scope) {
    std::unique_ptr<Timer> timer;
    if (spare_.empty()) {
        timer = std::make_unique<Timer>();
    } else {
        timer = std::move(spare_.back());
        spare_.pop_back();
    }
    const Micros period = delayOf(ms, repeating);
    *timer = Timer{nextHandle(), period, clock_.now() + period, order_++, std::move(tick), repeating, false, scope};
    timers_.push_back(std::move(timer));
    const TimerHandle handle = timers_.back()->handle;
    if (scope) scope->tie(this, handle, cancelFromScope);
    return handle;
}

// The tick is left in place, since it may be the very one running. Clearing the scope makes a
// second call harmless.
void TimerService::end(Timer& timer) {
    timer.cancelled = true;
    if (timer.scope) timer.scope->untie(this, timer.handle);
    timer.scope = nullptr;
}

void TimerService::cancel(TimerHandle handle) {
    for (const auto& t : timers_) {
        if (t->handle != handle || t->cancelled) continue;
        end(*t);
        // A tick may cancel its own timer; retire it only once no tick is running.
        if (firing_ == 0) retireCancelled();
        return;
    }
}

void TimerService::restart(TimerHandle handle, double periodMs) {
    for (auto& t : timers_) {
        if (t->handle != handle || t->cancelled) continue;
        t->period = delayOf(periodMs, t->repeating);
        t->due = clock_.now() + t->period;
        // A fresh order makes a timer restarted by a tick wait for the next fireDue(), even with a
        // delay of 0.
        t->order = order_++;
        return;
    }
}

bool TimerService::isRunning(TimerHandle handle) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [handle](const auto& t) { return t->handle == handle && !t->cancelled; });
}

TimerService::Timer* TimerService::earliestDue(Micros limit, std::uint64_t armedBefore) {
    Timer* best = nullptr;
    for (auto& t : timers_) {
        if (t->cancelled || t->due > limit || t->order >= armedBefore) continue;
        if (!best || t->due < best->due || (t->due == best->due && t->order < best->order)) best = t.get();
    }
    return best;
}

int TimerService::fireDue() {
    const Micros now = clock_.now();
    // If order_ is 7 here, whatever a tick starts or re-arms gets 7 or more and is passed over,
    // which also guarantees that the loop ends.
    const std::uint64_t armedBefore = order_;
    int fired = 0;
    ++firing_;
    // Only what is due now and was armed before this call fires; a timer started or re-armed
    // by a tick waits for the next call.
    while (Timer* t = earliestDue(now, armedBefore)) {
        if (t->repeating) {
            // Re-armed before the tick runs, so the tick can still cancel or restart it. With due
            // 100 and period 30, a pass at 110 gives 130, keeping the rhythm; at 175 the slot 130
            // has passed, so the next is 205.
            Micros next = t->due + t->period;
            if (next <= now) next = now + t->period;
            t->due = next;
            t->order = order_++;
        } else {
            end(*t);
        }
        t->tick();
        ++fired;
    }
    // A tick may call fireDue() itself; only the outermost pass retires records, as outer ticks
    // are still running.
    if (--firing_ == 0) retireCancelled();
    return fired;
}

void TimerService::retireCancelled() {
    // Releasing a tick's captures may start or cancel timers: meanwhile those are only marked,
    // and the release goes on until no cancelled timer holds a tick.
    ++firing_;
    for (bool released = true; released;) {
        released = false;
        // Goes by index because a released capture may start a timer and so grow timers_, which
        // would invalidate iterators.
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            Timer& t = *timers_[i];
            if (!t.cancelled || !t.tick) continue;
            // Moved into a local so that the record is already empty when the captures'
            // destructors run.
            const std::function<void()> tick = std::exchange(t.tick, nullptr);
            released = true;
        }
    }
    --firing_;
    // Closes the gaps in one pass; the survivors keep their relative order.
    auto kept = timers_.begin();
    for (auto& t : timers_) {
        if (t->cancelled) {
            spare_.push_back(std::move(t));
        } else {
            *kept++ = std::move(t);
        }
    }
    timers_.erase(kept, timers_.end());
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
