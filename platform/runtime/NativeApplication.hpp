#pragma once

#include "runtime/EventDispatcher.hpp"

#include <string>
#include <string_view>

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

    // The device's idle mode: NORMAL lets the screen dim and lock as the system likes;
    // KEEP_AWAKE keeps it on (the screen saver is off) while the application runs.
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view KEEP_AWAKE = "keepAwake";
    const std::string& systemIdleMode() const { return idleMode_; }
    void setSystemIdleMode(std::string_view mode);
    // Hands the memory freed so far back to the system; counted, so that a run can tell.
    void collectGarbage();
    int garbageCollections() const { return garbageCollections_; }

private:
    bool active_ = true;
    bool exitRequested_ = false;
    std::string failure_;
    std::string idleMode_{NORMAL};
    int garbageCollections_ = 0;
};

} // namespace rt
