// A frame of play without drawing, in a seeded round kept going by the automatic player:
// - PlayFrameHandler: the game's frame handler alone (scenery, obstacles, speed, score text,
//   physics step, sky test);
// - PlayFrame: the runtime's whole loop turn of a frame (timers, score tick and spawner, the
//   animation clock, the frame broadcast, the handler), the automatic player's turn left out.
#include "play/PlaySession.hpp"

#include <benchmark/benchmark.h>

namespace {

using Clock = bench::PlaySession::Clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class Measure>
void playFrames(benchmark::State& state, Measure measure) {
    bench::PlaySession session;
    session.playUntilInPlay();
    for (auto _ : state) {
        const auto start = Clock::now();
        session.fixture().frames(1);
        const auto end = Clock::now();
        state.SetIterationTime(seconds(measure(session, end - start)));
        // A lost round: the next one is played to its steady state, off the clock.
        if (!session.inPlay()) session.playUntilInPlay();
    }
}

void PlayFrameHandler(benchmark::State& state) {
    playFrames(state, [](bench::PlaySession& s, Clock::duration) { return s.handlerTime(); });
}

void PlayFrame(benchmark::State& state) {
    playFrames(state, [](bench::PlaySession& s, Clock::duration whole) { return whole - s.playerTime(); });
}

// A set number of frames: the time measured is a small part of each frame's, so the benchmark
// library would otherwise run far more of them than needed.
BENCHMARK(PlayFrameHandler)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(PlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
