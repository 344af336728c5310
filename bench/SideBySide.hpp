#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

inline double seconds(std::chrono::nanoseconds d) { return std::chrono::duration<double>(d).count(); }

// Our time and a peer's doing the same work, both timed in every iteration of one run: the
// iteration's time is ours, and the run reports the peer's mean time in milliseconds and the
// ratio of the sums.
class SideBySide {
public:
    void add(benchmark::State& state, double ours, double peer) {
        state.SetIterationTime(ours);
        ours_ += ours;
        peer_ += peer;
    }
    void report(benchmark::State& state, const std::string& peerCounter) const {
        state.counters[peerCounter] = benchmark::Counter(peer_ * 1e3, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = ours_ / peer_;
    }

private:
    double ours_ = 0, peer_ = 0;
};

} // namespace bench
