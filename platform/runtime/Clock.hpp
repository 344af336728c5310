#pragma once

#include <chrono>
#include <cstdint>

namespace rt {

// Microseconds since the clock started. Every timer, frame and tween reads one clock.
using Micros = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    Micros now() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Time that moves only when told to: tests and headless runs.
class ManualClock final : public Clock {
public:
    Micros now() const override { return now_; }
    void set(Micros t) { now_ = t; }

private:
    Micros now_ = 0;
};

} // namespace rt
