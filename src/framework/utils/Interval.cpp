/*
 * Runs a repeating callback on the runtime's timer service and schedules one-shot calls through
 * it. The running timer is held by the interval's scope, so stopping cancels that scope, and
 * changing the callback or period while playing is a stop followed by a play. One-shot calls share
 * a single static handle that keeps just the latest of them.
 */
#include "framework/utils/Interval.hpp"

#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kavelin {

rt::TimerHandle Interval::dc = 0;

namespace {
rt::TimerService& timers() { return rt::Runtime::current().timers(); }

// Calling an empty std::function throws, so an empty one is swapped for a callback that does
// nothing.
std::function<void()> orNothing(std::function<void()> function) {
    return function ? std::move(function) : [] {};
}
} // namespace

Interval::Interval(std::function<void()> function, std::uint32_t delay)
    : function_(orNothing(std::move(function))), delay_(delay) {}

Interval::~Interval() = default;

void Interval::play() {
    // Without this test a second play() would put another timer in the scope and tick twice per
    // period.
    if (!playing_) timers().start(delay_, function_, scope_);
    playing_ = true;
}

void Interval::stop() {
    scope_.cancelAll();
    playing_ = false;
}

void Interval::updateFunction(std::function<void()> refectorFunction) {
    function_ = orNothing(std::move(refectorFunction));
    if (playing_) {
        stop();
        play();
    }
}

void Interval::updateDelay(double delay) {
    // Clamped before the cast, because converting a double beyond the 32-bit range is undefined.
    // 16.7 becomes 16; zero, negative and NaN give 0.
    delay_ = delay > 0 ? static_cast<std::uint32_t>(std::min(delay, 4294967295.0)) : 0;
    if (playing_) {
        stop();
        play();
    }
}

// A one-shot timer has ended when it calls, so the listener may schedule the next call.
void Interval::delayedCall(double delay, std::function<void()> listener) {
    dc = timers().once(delay * 1000.0, orNothing(std::move(listener)));
}

void Interval::delayedCall(double delay, std::function<void()> listener, rt::Scope& owner) {
    dc = timers().once(delay * 1000.0, orNothing(std::move(listener)), owner);
}

void Interval::killLastDelaydCall() {
    // 0 is the handle's starting value, before a call has been scheduled.
    if (dc != 0) timers().cancel(dc);
}

std::string Interval::secondsToMinutes(std::int32_t seconds) {
    // Flooring keeps the seconds within 0 to 59 for negative input too: 125 gives 2 and 5,
    // "02:05"; -61 gives -2 and 59, "-2:59".
    const auto min = static_cast<std::int64_t>(std::floor(seconds / 60.0));
    const std::int64_t sec = seconds - 60 * min;
    auto twoDigits = [](std::int64_t v) {
        std::string text = std::to_string(v);
        return text.size() == 1 ? "0" + text : text;
    };
    return twoDigits(min) + ":" + twoDigits(sec);
}

std::uint32_t Interval::dateTimeToSeconds(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(date));
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<std::uint32_t>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}

} // namespace kavelin
