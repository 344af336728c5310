/*
 * Adds and removes display objects on the shared object layer, which is looked up anew on each
 * call, so a layer replaced in between is the one used.
 */
#include "framework/graphics/View3DEnginer.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "runtime/DisplayObjectContainer.hpp"

namespace kavelin {

std::shared_ptr<rt::DisplayObject> View3DEnginer::addKavelinChild(std::shared_ptr<rt::DisplayObject> child) {
    // Comes before the lookup, so it takes effect even when null is returned.
    GeneralSetup::THREED_FPS();
    const std::shared_ptr<rt::DisplayObjectContainer> layer = GeneralSetup::objectsContainer.lock();
    return layer ? layer->addChild(std::move(child)) : nullptr;
}

std::shared_ptr<rt::DisplayObject> View3DEnginer::removeKavelinChild(const std::shared_ptr<rt::DisplayObject>& child) {
    const std::shared_ptr<rt::DisplayObjectContainer> layer = GeneralSetup::objectsContainer.lock();
    return layer ? layer->removeChild(child.get()) : nullptr;
}

} // namespace kavelin
