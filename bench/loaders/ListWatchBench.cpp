// One frame of the loader list's watch over 1,000 items still downloading: the sums, the
// progress event and the completeness check. ./list_watch_bench
#include "runtime/Event.hpp"
#include "runtime/Runtime.hpp"
#include "support/AllocationCounter.hpp"
#include "support/HeldBackList.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void ListWatch(benchmark::State& state) {
    testsupport::HeldBackList held;
    rt::Event enterFrame(rt::Event::ENTER_FRAME);
    std::size_t allocations = 0;
    for (auto _ : state) {
        testsupport::AllocationCounter counter;
        const auto start = std::chrono::steady_clock::now();
        held.app.stage().dispatchEvent(enterFrame);
        const auto end = std::chrono::steady_clock::now();
        allocations += counter.count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    benchmark::DoNotOptimize(held.list.bytesLoaded());
}
BENCHMARK(ListWatch)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
