/*
 * Puts display objects straight on the stage and passes the background removal and a one-time
 * notice to the host container. Both are held weakly, so they are locked at each use and a call
 * does without one that has gone.
 */
#include "framework/graphics/GpuLayer.hpp"

#include "framework/graphics/GpuLayerHost.hpp"
#include "runtime/Stage.hpp"

namespace kavelin {

GpuLayer::GpuLayer(std::weak_ptr<rt::Stage> mainStage, std::weak_ptr<GpuLayerHost> container)
    : mainStage(std::move(mainStage)), container_(std::move(container)) {}

void GpuLayer::initialize() {
    if (const std::shared_ptr<GpuLayerHost> container = container_.lock()) container->systemRemoveBackground();
}

std::shared_ptr<rt::DisplayObject> GpuLayer::addKavelinChild(std::shared_ptr<rt::DisplayObject> child) {
    if (!alert) {
        if (const std::shared_ptr<GpuLayerHost> container = container_.lock()) container->printLine(NOTICE);
        // Set even when the container has gone, in which case the notice is not printed later
        // either.
        alert = true;
    }
    const std::shared_ptr<rt::Stage> stage = mainStage.lock();
    return stage ? stage->addChild(std::move(child)) : nullptr;
}

std::shared_ptr<rt::DisplayObject> GpuLayer::removeKavelinChild(const std::shared_ptr<rt::DisplayObject>& child) {
    const std::shared_ptr<rt::Stage> stage = mainStage.lock();
    return stage ? stage->removeChild(child.get()) : nullptr;
}

} // namespace kavelin
