#include "framework/system/ResolutionProperties.hpp"

#include "runtime/Stage.hpp"

namespace kavelin {

// Ordering the sides by the orientation the screen reports leaves them as the screen gives them.
ResolutionProperties ResolutionProperties::ofFullScreen(const rt::Stage& stage) {
    return {static_cast<double>(stage.fullScreenWidth()), static_cast<double>(stage.fullScreenHeight())};
}

} // namespace kavelin
