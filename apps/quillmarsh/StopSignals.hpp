#pragma once

namespace app {

// SIGINT and SIGTERM while alive: instead of ending the process wherever it is, they are noted
// for the run's loop to see between two frames, so the run ends cleanly and reports. Installed
// before the display starts, so its own handlers stay out. One at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came, or 0.
    static int received();
};

} // namespace app
