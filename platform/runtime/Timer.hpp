#pragma once

#include "runtime/Event.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Scope.hpp"
#include "runtime/TimerService.hpp"

namespace rt {

// A repeating timer object that dispatches TIMER every `delay` milliseconds while running,
// `repeatCount` times (0: without end).
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TIMER = "timer";

    explicit Timer(double delay, int repeatCount = 0);

    double delay() const { return delay_; }
    // Changing the delay of a running timer restarts its countdown with the new delay.
    void setDelay(double delay);
    int repeatCount() const { return repeatCount_; }
    int currentCount() const { return currentCount_; }
    bool running() const { return handle_ != 0; }

    // Starting a running timer changes nothing; a stopped one counts a full delay first.
    void start();
    void stop();

private:
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    TimerHandle handle_ = 0;
    rt::Scope scope_;
};

} // namespace rt
