// Frames of the losing sequence and of the game-over screen against frames of play, drawn by
// the software renderer at --scale 1, 2 and 3. Each iteration is one round's end, side by side
// with that round's play: 60 frames of play, then the loss (Game::lose, as a strike calls it):
// the knock-over (0.5 s), the frame that takes and greys the snapshot, the snapshot's zoom
// (1.4 s), then the game-over screen until the automatic player restarts. Each frame is its
// whole loop turn (so the frame that takes the snapshot counts the stage drawn into its bitmap),
// in the processor time of the thread, as the machine is shared; each phase's figure is the
// median of its frames, and the ratios are to play's. The changes of screen are also shown on
// their own: the zoom's last frame, which builds and first draws the game-over screen, the
// game-over screen's first frame, which keeps the settled snapshot's pixels, and the restart,
// the game-over screen's last turn, which draws the round's first frame.
#include "activities/Game.hpp"
#include "play/PlaySession.hpp"
#include "render/GeometryRecorder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using bench::GeometryRecorder;

constexpr int PLAY_FRAMES = 60;

double millis(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Phases {
    std::vector<double> play, knockOver, zoom, gameOver;
    double snapshot = 0;
    void clear() { play.clear(), knockOver.clear(), zoom.clear(), gameOver.clear(), snapshot = 0; }
    double slowest() const {
        return std::max({snapshot, *std::max_element(knockOver.begin(), knockOver.end()),
                         *std::max_element(zoom.begin(), zoom.end()), *std::max_element(gameOver.begin(), gameOver.end())});
    }
};

void LosingFrames(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    bench::PlaySession session(7, true, scale);
    game::Game& game = session.game();
    auto drawFrame = [&] {
        const auto start = GeometryRecorder::cpuNow();
        session.fixture().frames(1);
        return millis(GeometryRecorder::cpuNow() - start);
    };
    Phases phases;
    std::vector<double> play, knockOver, snapshot, zoom, gameOver, slowest, zoomLast, gameOverFirst, restart;
    for (auto _ : state) {
        phases.clear();
        session.playUntilInPlay(60);
        for (int i = 0; i < PLAY_FRAMES && session.inPlay(); ++i) phases.play.push_back(drawFrame());
        if (phases.play.size() < PLAY_FRAMES) {
            state.SkipWithError("the round was lost before its frames of play were drawn");
            break;
        }
        game.lose();
        while (game.currentScreen == game::Game::GAME_SCREEN) {
            const bool zooming = game.snapshot() != nullptr;
            const double frame = drawFrame();
            if (zooming) {
                phases.zoom.push_back(frame);
            } else if (game.snapshot()) {
                phases.snapshot = frame;
            } else {
                phases.knockOver.push_back(frame);
            }
        }
        while (game.currentScreen == game::Game::OVER_SCREEN) phases.gameOver.push_back(drawFrame());
        if (phases.knockOver.empty() || phases.zoom.empty() || phases.gameOver.empty()) {
            state.SkipWithError("the losing sequence left out a phase");
            break;
        }
        play.push_back(median(phases.play));
        knockOver.push_back(median(phases.knockOver));
        snapshot.push_back(phases.snapshot);
        zoom.push_back(median(phases.zoom));
        gameOver.push_back(median(phases.gameOver));
        slowest.push_back(phases.slowest());
        zoomLast.push_back(phases.zoom.back());
        gameOverFirst.push_back(phases.gameOver.front());
        restart.push_back(phases.gameOver.back());
        state.SetIterationTime(median(phases.play) / 1e3);
    }
    const double p = median(play);
    state.counters["play_ms"] = p;
    state.counters["knock_over_ms"] = median(knockOver);
    state.counters["snapshot_ms"] = median(snapshot);
    state.counters["zoom_ms"] = median(zoom);
    state.counters["game_over_ms"] = median(gameOver);
    state.counters["slowest_ms"] = median(slowest);
    state.counters["knock_over_ratio"] = median(knockOver) / p;
    state.counters["snapshot_ratio"] = median(snapshot) / p;
    state.counters["zoom_ratio"] = median(zoom) / p;
    state.counters["game_over_ratio"] = median(gameOver) / p;
    state.counters["zoom_last_ratio"] = median(zoomLast) / p;
    state.counters["game_over_first_ratio"] = median(gameOverFirst) / p;
    state.counters["restart_ratio"] = median(restart) / p;
    state.counters["slowest_ratio"] = median(slowest) / p;
}

BENCHMARK(LosingFrames)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
