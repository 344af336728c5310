// The game's executable as a player starts it, headless:
// - StartUp: from the start of the process to the complete screenshot of its first frame,
//   which shows the main screen;
// - ExitCost: from that screenshot, written after the last frame, to the end of the process;
// - PeakMemory: the peak resident memory of ten minutes of automatic play (36,000 frames), in
//   MB of 10^6 bytes.
#include "process/GameProcess.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

bool showsMainScreen(const bench::GameProcess::Result& r) {
    return r.exitStatus == 0 && r.output.find("screen=mainScreen") != std::string::npos &&
           r.screenshot.starts_with("\x89PNG") && r.toScreenshot.count() > 0;
}

void StartUp(benchmark::State& state) {
    const bench::GameProcess game({"--frames", "1", "--seed", "1"});
    for (auto _ : state) {
        const auto result = game.run(true);
        if (!showsMainScreen(result)) {
            state.SkipWithError("the first frame is not the main screen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(result.toScreenshot).count());
    }
}

void ExitCost(benchmark::State& state) {
    const bench::GameProcess game({"--frames", "1", "--seed", "1"});
    for (auto _ : state) {
        const auto result = game.run(true);
        if (!showsMainScreen(result)) {
            state.SkipWithError("the first frame is not the main screen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(result.toEnd - result.toScreenshot).count());
    }
}

void PeakMemory(benchmark::State& state) {
    const bench::GameProcess game({"--autoplay", "--frames", "36000", "--seed", "7"});
    long peak = 0;
    for (auto _ : state) {
        const auto result = game.run(false);
        if (result.exitStatus != 0 || result.output.find("frames=36000") == std::string::npos) {
            state.SkipWithError("the ten minutes of play did not run to their end");
            break;
        }
        peak = std::max(peak, result.peakResidentKiB);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peak) * 1024 / 1e6;
}

// One process per repetition: the figure is the median of the runs.
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21);
BENCHMARK(ExitCost)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21);
BENCHMARK(PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
