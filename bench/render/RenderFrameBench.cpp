// One frame of a round in play drawn by the software renderer at 307 by 512, against its
// floor: the same frame's textured triangles sent straight to SDL_RenderGeometry by a minimal
// loop. Frame and floor alternate in every iteration, so that both see the same machine.
// The round is held still (Game::pause), so that every frame draws the same picture.
#include "Main.hpp"
#include "SideBySide.hpp"
#include "activities/Game.hpp"
#include "gpu/Engine.hpp"
#include "play/PlaySession.hpp"
#include "render/GeometryRecorder.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using bench::GeometryRecorder;
using Clock = GeometryRecorder::Clock;

using bench::seconds;

void RenderFrame(benchmark::State& state) {
    bench::PlaySession session(7, true);
    session.playUntilInPlay();
    session.game().pause();
    GeometryRecorder& recorder = GeometryRecorder::instance();
    session.fixture().frames(1);
    recorder.startRecording();
    session.fixture().frames(1);
    const std::vector<GeometryRecorder::Batch> batches = recorder.stopRecording();
    SDL_Renderer* renderer = session.fixture().runtime().renderer();
    const rt::Rectangle& port = session.fixture().main().displayFramework().viewPort();
    const SDL_Rect clip{static_cast<int>(port.x), static_cast<int>(port.y), static_cast<int>(port.width),
                        static_cast<int>(port.height)};

    if (batches.empty()) {
        state.SkipWithError("the frame drew nothing");
        return;
    }
    bench::SideBySide timed;
    std::size_t triangles = 0;
    for (const auto& b : batches) triangles += b.indices.size() / 3;
    for (auto _ : state) {
        // The frame's drawing: from its first clear to the end of its loop turn.
        session.fixture().frames(1);
        const double frame = seconds(Clock::now() - recorder.lastClear());
        const auto floorStart = Clock::now();
        GeometryRecorder::replay(renderer, batches, clip);
        const double floor = seconds(Clock::now() - floorStart);
        timed.add(state, frame, floor);
    }
    timed.report(state, "floor_ms");
    state.counters["batches"] = static_cast<double>(batches.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}

BENCHMARK(RenderFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
