#pragma once

namespace kavelin {

// The framework's class-wide state (GeneralSetup with its module addresses, SimpleSetup,
// iPlugin, the registered objects of iMouseEvent, the interfaces NetworkConnectivity found
// last, the last delayed call of Interval) belongs to one run of an application: it
// names that run's stage, layers and timers. reset() puts every such field back to its value
// at the start of the process; a field added to those holders is added here too.
class FrameworkState {
public:
    FrameworkState() = delete;

    static void reset();
    // Resets the state when the running runtime ends, so that the next run, in this process,
    // starts clean. Calling it again in the same runtime changes nothing.
    static void belongToRuntime();
};

} // namespace kavelin
