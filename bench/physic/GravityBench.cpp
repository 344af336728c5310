// The cost of one world step with the runner at rest on the ground and a number of static
// bodies, the ground first and the rest to its right (obstacles that do not reach it):
// - GravityStep: the obstacles stand still, so their bounds are worked out once and kept;
// - GravityStepScrolling: before each step, off the clock, every obstacle moves a little to the
//   left, as the game's obstacles do each frame, so their bounds are worked out anew each step
//   (a millionth of a point, so that none reaches the runner however long the benchmark runs).
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "physic/event/BodyEvent.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<physic::SpritePhysic> block(const std::shared_ptr<gpu::Texture>& pixel, double x, double y,
                                            double width, double height) {
    auto image = std::make_shared<gpu::Image>(pixel);
    image->setScaleX(width);
    image->setScaleY(height);
    auto sprite = std::make_shared<physic::SpritePhysic>();
    sprite->addChild(image);
    sprite->setX(x);
    sprite->setY(y);
    return sprite;
}

template <class Step>
void steps(benchmark::State& state, Step step) {
    const auto pixel = gpu::Texture::fromBitmap(rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)));
    auto root = std::make_shared<gpu::Sprite>();
    physic::Gravity world(1, 7);

    auto runnerSprite = block(pixel, 45, 300, 20, 30);
    root->addChild(runnerSprite);
    physic::RigidBody runner(*runnerSprite, 25, false, true);
    world.insertBody(runner);
    std::vector<std::unique_ptr<physic::StaticBody>> statics;
    std::vector<gpu::DisplayObject*> obstacles;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto sprite = i == 0 ? block(pixel, 0, 330, 307, 100) : block(pixel, 100 + 40 * i, 290, 30, 40);
        root->addChild(sprite);
        if (i > 0) obstacles.push_back(sprite.get());
        statics.push_back(std::make_unique<physic::StaticBody>(*sprite));
        world.insertBody(*statics.back());
    }
    // The game's four listeners.
    int heard = 0;
    for (auto type : {physic::BodyEvent::ON_BODY_STOP, physic::BodyEvent::ON_MOVE_UP, physic::BodyEvent::ON_MOVE_DOWN,
                      physic::BodyEvent::ON_INTERSECTS}) {
        runner.addEventListener(type, [&heard](rt::Event&) { ++heard; });
    }
    while (runner.isDown()) world.render();

    for (auto _ : state) step(state, world, obstacles);
    benchmark::DoNotOptimize(heard);
    state.counters["static_bodies"] = count;
    if (runner.isDown()) state.SkipWithError("the runner did not stay at rest");
}

void GravityStep(benchmark::State& state) {
    steps(state, [](benchmark::State&, physic::Gravity& world, const std::vector<gpu::DisplayObject*>&) {
        world.render();
    });
}

void GravityStepScrolling(benchmark::State& state) {
    steps(state, [](benchmark::State& s, physic::Gravity& world, const std::vector<gpu::DisplayObject*>& obstacles) {
        for (gpu::DisplayObject* o : obstacles) o->setX(o->x() - 1e-6);
        const auto start = std::chrono::steady_clock::now();
        world.render();
        s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    });
}

BENCHMARK(GravityStep)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kNanosecond);
BENCHMARK(GravityStepScrolling)->Arg(1)->Arg(8)->Arg(64)->Arg(512)->UseManualTime()->Unit(benchmark::kNanosecond);

} // namespace
