#include "framework/utils/Interval.hpp"

#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kavelin {

rt::TimerHandle Interval::dc = 0;

namespace {
rt::TimerService& timers() { return rt::Runtime::current().timers(); }
} // namespace

Interval::Interval(std::function<void()> function, std::uint32_t delay) : function_(std::move(function)), delay_(delay) {}

Interval::~Interval() { stop(); }

void Interval::play() {
    if (!playing_) {
        // The tick reads function_ at each call, so a later updateFunction takes effect.
        ui_ = timers().start(delay_, [this] {
            if (function_) function_();
        });
    }
    playing_ = true;
}

void Interval::stop() {
    if (playing_ && rt::Runtime::exists()) timers().cancel(ui_);
    playing_ = false;
}

void Interval::updateFunction(std::function<void()> refectorFunction) {
    function_ = std::move(refectorFunction);
    if (playing_) {
        stop();
        play();
    }
}

void Interval::updateDelay(double delay) {
    delay_ = delay > 0 ? static_cast<std::uint32_t>(std::min(delay, 4294967295.0)) : 0;
    if (playing_) {
        stop();
        play();
    }
}

void Interval::delayedCall(double delay, std::function<void()> listener) {
    if (!listener) listener = [] {};
    // A one-shot timer has ended when it calls, so the listener may schedule the next call.
    dc = timers().once(delay * 1000.0, std::move(listener));
}

void Interval::killLastDelaydCall() {
    if (dc != 0) timers().cancel(dc);
}

std::string Interval::secondsToMinutes(std::int32_t seconds) {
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
