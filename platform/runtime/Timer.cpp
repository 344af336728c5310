/*
 * Wraps one entry of the runtime's timer service as an event dispatcher; a nonzero handle means
 * running, and the scope does the cancelling.
 */
#include "runtime/Timer.hpp"

#include "runtime/Runtime.hpp"

namespace rt {

Timer::Timer(double delay, int repeatCount) : delay_(delay), repeatCount_(repeatCount) {}

void Timer::setDelay(double delay) {
    delay_ = delay;
    if (running()) Runtime::current().timers().restart(handle_, delay_);
}

void Timer::start() {
    if (running()) return;
    handle_ = Runtime::current().timers().start(delay_, [this] { tick(); }, scope_);
}

void Timer::stop() {
    scope_.cancelAll();
    handle_ = 0;
}

void Timer::tick() {
    ++currentCount_;
    // Stopping before the dispatch lets listeners of the last tick see running() false.
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
    Event event(TIMER);
    dispatchEvent(event);
}

} // namespace rt
