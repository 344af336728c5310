// The per-frame cost of the world's scrolling: one step of the background and the ground, and
// one move of the spawner holding the obstacles of a usual screen.
#include "elements/ObstacleScene.hpp"

#include <benchmark/benchmark.h>

namespace {

void SceneryMove(benchmark::State& state) {
    worldtest::ObstacleScene world;
    for (auto _ : state) {
        world.background->move();
        world.ground->move();
    }
    benchmark::DoNotOptimize(world.ground->x());
}

void ObstacleMove(benchmark::State& state) {
    worldtest::ObstacleScene world;
    world.spawner.start();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.spawn();
    for (auto _ : state) world.spawner.move();
    benchmark::DoNotOptimize(game::Obstacle::obstacleList.front()->x());
    state.counters["obstacles"] = count;
}

BENCHMARK(SceneryMove)->Unit(benchmark::kNanosecond);
BENCHMARK(ObstacleMove)->Arg(5)->Arg(10)->Unit(benchmark::kNanosecond);

} // namespace
