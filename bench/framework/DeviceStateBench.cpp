// One frame's update of the device-state panel on a 320 by 480 stage at 50 frames per second:
// the time read, the resident memory read from /proc/self/statm, the ratio, the bar's colour
// and length and the four lines. The update is timed inside the runtime's own frame, between
// a listener of the container's frames added before the panel's and one added after it, in the
// processor time of the thread (the machine is shared); frames are not drawn. ./device_state_bench
#include "framework/display/DeviceState.hpp"
#include "framework/display/OverlayScene.hpp"
#include "framework/ui/Text.hpp"
#include "support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstddef>
#include <string>

namespace {

// The processor time this thread has used.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void DeviceStateUpdate(benchmark::State& state) {
    overlaystest::OverlayScene scene(320, 480, false);
    scene.app.stage().setFrameRate(50);
    double start = 0, end = 0;
    std::size_t atStart = 0, allocations = 0, changedLines = 0, allocationsWithNewLines = 0;
    std::string lines;
    lines.reserve(256);
    const testsupport::AllocationCounter counter;
    scene.container->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        atStart = counter.count();
        start = threadSeconds();
    });
    kavelin::DeviceState panel(scene.container);
    panel.enableState();
    // A new memory figure is a new text, which the text field lays out anew: those updates are
    // counted apart.
    scene.container->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        end = threadSeconds();
        const std::size_t made = counter.count() - atStart;
        if (panel.info()->text() == lines) {
            allocations += made;
        } else {
            ++changedLines;
            allocationsWithNewLines += made;
            lines.assign(panel.info()->text());
        }
    });
    scene.app.runFrames(3);
    allocations = changedLines = allocationsWithNewLines = 0;
    for (auto _ : state) {
        scene.app.runFrames(1);
        state.SetIterationTime(end - start);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["new_lines"] = static_cast<double>(changedLines);
    state.counters["allocations_new_lines"] = static_cast<double>(allocationsWithNewLines);
    benchmark::DoNotOptimize(panel.mem());
}
BENCHMARK(DeviceStateUpdate)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
