// Heap allocations (every operator new) in frames of play, over 10,000 frames of seeded rounds
// kept going by the automatic player, told apart: in the game's frame handler, in the automatic
// player's turn (its taps), and in the rest of the loop turn (the spawner's and the other
// timers, the animation clock). Frames in which a round is lost, and those of the screens
// between rounds, are left out: they are not steady play. A few rounds played first let the
// game's pools (obstacles, sound channels, timer records, touches) reach the sizes play needs.
#include "play/PlaySession.hpp"
#include "support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int FRAMES = 10000;
constexpr int WARM_UP_ROUNDS = 3;
using Mark = bench::PlaySession::Mark;

void FrameAllocations(benchmark::State& state) {
    bench::PlaySession session;
    session.playRounds(WARM_UP_ROUNDS);
    session.playUntilInPlay();
    // The marks read the counter of the frame being counted; set up once, they allocate nothing.
    const testsupport::AllocationCounter* counter = nullptr;
    std::size_t at = 0, inHandler = 0, inPlayer = 0;
    session.onMark([&](Mark m) {
        if (!counter) return;
        if (m == Mark::PLAYER_START || m == Mark::HANDLER_START) at = counter->count();
        if (m == Mark::PLAYER_END) inPlayer += counter->count() - at;
        if (m == Mark::HANDLER_END) inHandler += counter->count() - at;
    });
    std::size_t whole = 0, handler = 0, player = 0, framesWith = 0;
    for (auto _ : state) {
        std::size_t frame = 0;
        inHandler = inPlayer = 0;
        {
            const testsupport::AllocationCounter counting;
            counter = &counting;
            session.fixture().frames(1);
            frame = counting.count();
            counter = nullptr;
        }
        if (!session.inPlay()) {
            session.playUntilInPlay();
            continue;
        }
        whole += frame;
        handler += inHandler;
        player += inPlayer;
        if (frame > 0) ++framesWith;
    }
    state.counters["allocations"] = static_cast<double>(whole);
    state.counters["in_handler"] = static_cast<double>(handler);
    state.counters["in_player"] = static_cast<double>(player);
    state.counters["in_rest"] = static_cast<double>(whole - handler - player);
    state.counters["frames_allocating"] = static_cast<double>(framesWith);
}

BENCHMARK(FrameAllocations)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

} // namespace
