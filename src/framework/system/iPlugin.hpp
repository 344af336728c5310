#pragma once

#include "framework/system/ResolutionProperties.hpp"

#include <memory>
#include <optional>

namespace rt {
class Stage;
}

namespace kavelin {

// The stage size for plug-ins, from the one stage they are given.
class iPlugin {
public:
    iPlugin() = delete;

    // Keeps the first stage given; later calls change nothing while that stage lives.
    static void setStage(const std::shared_ptr<rt::Stage>& stage);
    // The kept stage's current width and height. Throws rt::Error before setStage.
    static ResolutionProperties deviceResolution();
    // Kept as given; reading deviceResolution still answers the stage's size.
    static void deviceResolution(const ResolutionProperties& value) { written_ = value; }

private:
    friend class FrameworkState;
    static inline std::weak_ptr<rt::Stage> stage_;
    static inline std::optional<ResolutionProperties> written_;
};

} // namespace kavelin
