// The cost of one world step with the runner at rest on the ground and a number of static
// bodies, the ground first and the rest to its right (obstacles that do not reach it).
#include "gpu/Image.hpp"
#include "gpu/Sprite.hpp"
#include "gpu/Texture.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "physic/event/BodyEvent.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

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

void GravityStep(benchmark::State& state) {
    const auto pixel = gpu::Texture::fromBitmap(rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)));
    auto root = std::make_shared<gpu::Sprite>();
    physic::Gravity world(1, 7);

    auto runnerSprite = block(pixel, 45, 300, 20, 30);
    root->addChild(runnerSprite);
    physic::RigidBody runner(*runnerSprite, 25, false, true);
    world.insertBody(runner);
    std::vector<std::unique_ptr<physic::StaticBody>> statics;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto sprite = i == 0 ? block(pixel, 0, 330, 307, 100) : block(pixel, 100 + 40 * i, 290, 30, 40);
        root->addChild(sprite);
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

    for (auto _ : state) world.render();
    benchmark::DoNotOptimize(heard);
    state.counters["static_bodies"] = count;
    if (runner.isDown()) state.SkipWithError("the runner did not stay at rest");
}

BENCHMARK(GravityStep)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kNanosecond);

} // namespace
