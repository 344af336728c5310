#pragma once

#include "runtime/Scope.hpp"
#include "runtime/TimerService.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace kavelin {

// A repeating wall-clock timer on the runtime's timer service, with one-shot delayed calls.
// It keeps ticking while frames are paused: an owner that needs it to stop stops it.
class Interval {
public:
    Interval(std::function<void()> function_, std::uint32_t delay_);
    ~Interval();
    Interval(const Interval&) = delete;
    Interval& operator=(const Interval&) = delete;

    // Starts ticking every `delay` ms unless already playing; a second play() keeps the
    // running countdown.
    void play();
    void stop();
    // The new callback is used from the next tick; a playing timer restarts its countdown.
    void updateFunction(std::function<void()> refectorFunction);
    // The period in whole ms (a fraction is cut); a playing timer restarts from zero.
    void updateDelay(double delay);

    std::uint32_t delay() const { return delay_; }
    bool playing() const { return playing_; }

    // Calls `listener` once, `delay` seconds from now (arguments are bound into it).
    static void delayedCall(double delay, std::function<void()> listener);
    // The same, tied to `owner`: the call is dropped if the scope ends first.
    static void delayedCall(double delay, std::function<void()> listener, rt::Scope& owner);
    // Cancels the most recently scheduled delayed call, if it has not fired yet.
    static void killLastDelaydCall();

    // "mm:ss" with at least two digits of minutes; minutes are floored, so -1 is "-1:59".
    static std::string secondsToMinutes(std::int32_t seconds);
    // Whole seconds since the local midnight of that day; milliseconds are dropped.
    static std::uint32_t dateTimeToSeconds(std::chrono::system_clock::time_point date);

private:
    // Never empty.
    std::function<void()> function_;
    std::uint32_t delay_;
    bool playing_ = false;
    // Holds the running timer. The timer calls its own copy of function_, so a tick may
    // replace the function or destroy this interval.
    rt::Scope scope_;

    friend class FrameworkState;
    static rt::TimerHandle dc;
};

} // namespace kavelin
