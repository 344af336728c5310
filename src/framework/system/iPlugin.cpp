/*
 * Answers plug-ins with the size of one weakly held stage, so setStage must come first and the
 * stage must be kept alive elsewhere.
 */
#include "framework/system/iPlugin.hpp"

#include "runtime/Error.hpp"
#include "runtime/Stage.hpp"

namespace kavelin {

void iPlugin::setStage(const std::shared_ptr<rt::Stage>& stage) {
    // Once the kept stage has been destroyed, the next one given takes its place.
    if (stage_.expired()) stage_ = stage;
}

ResolutionProperties iPlugin::deviceResolution() {
    const std::shared_ptr<rt::Stage> stage = stage_.lock();
    if (!stage) {
        throw rt::Error("Você deve chamar a função 'setStage()' passando por parâmetro o stage principal antes de usar "
                        "qualquer propriedade desta classe.");
    }
    return {static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())};
}

} // namespace kavelin
