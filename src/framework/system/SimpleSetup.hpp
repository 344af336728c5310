#pragma once

#include "framework/system/ResolutionProperties.hpp"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class Stage;
}

namespace kavelin {

// A reduced copy of GeneralSetup for code that needs only the basics. The application
// container copies the first six at start-up and ratioScale whenever it computes it.
class SimpleSetup {
public:
    SimpleSetup() = delete;

    static inline std::weak_ptr<rt::Stage> container;
    static inline double width = std::numeric_limits<double>::quiet_NaN();
    static inline double height = std::numeric_limits<double>::quiet_NaN();
    static inline std::optional<ResolutionProperties> appResolution;
    static inline std::optional<ResolutionProperties> deviceResolution;
    static inline std::string os;
    static inline double ratioScale = 1;
    // Not GeneralSetup's 0.7.
    static constexpr double ALPHA_BLOCK = 0.2;
};

} // namespace kavelin
