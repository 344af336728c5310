#include "framework/system/ResolutionProperties.hpp"

#include "framework/system/Device.hpp"
#include "runtime/Stage.hpp"

namespace kavelin {

// Ordering the sides by the orientation the screen reports leaves them as the screen gives them.
ResolutionProperties ResolutionProperties::ofDevice(const rt::Stage& stage) {
    if (Device::diviceType() != Device::MOBILE) {
        return {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    }
    return {static_cast<double>(stage.fullScreenWidth()), static_cast<double>(stage.fullScreenHeight())};
}

} // namespace kavelin
