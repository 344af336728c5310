#include "DemoGpuScenery.hpp"

#include "elements/Background.hpp"
#include "elements/Ground.hpp"
#include "framework/container/KavelinContainer.hpp"
#include "framework/graphics/GpuLayer.hpp"
#include "gpu/Engine.hpp"
#include "gpu/Sprite.hpp"
#include "runtime/Runtime.hpp"

namespace demo {

DemoGpuScenery::DemoGpuScenery(kavelin::KavelinContainer& container) : container_(container) {}

DemoGpuScenery::~DemoGpuScenery() = default;

void DemoGpuScenery::show() {
    if (engine_) return;
    engine_ = std::make_unique<gpu::Engine>(rt::Runtime::current(), [] {
        auto scenery = std::make_shared<gpu::Sprite>();
        scenery->addChild(std::make_shared<game::Background>());
        scenery->addChild(std::make_shared<game::Ground>());
        return scenery;
    });
    engine_->start();
    container_.gpuLayer()->initialize();
}

} // namespace demo
