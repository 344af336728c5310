#pragma once

#include "runtime/EventDispatcher.hpp"

#include <string>

namespace rt {

// The application's lifecycle: Event::ACTIVATE when it comes to the foreground,
// Event::DEACTIVATE when it leaves it (never two in a row of the same kind), and
// Event::EXITING when it is about to end.
class NativeApplication : public EventDispatcher {
public:
    bool isActive() const { return active_; }
    // Ends the application after the current loop turn.
    void exit();
    bool exitRequested() const { return exitRequested_; }
    // Ends the application after the current loop turn because it cannot go on; the first
    // reason given is kept for whoever reports the end.
    void fail(const std::string& reason);
    const std::string& failure() const { return failure_; }

    // Reported by the window (focus, minimise) or by a test; repeats are dropped.
    void setActive(bool active);

private:
    bool active_ = true;
    bool exitRequested_ = false;
    std::string failure_;
};

} // namespace rt
