#pragma once

#include <string_view>

namespace kavelin {

// The kinds of device: with touch events (MOBILE) or without (DESKTOP).
class Device {
public:
    Device() = delete;

    static constexpr std::string_view DESKTOP = "desktopDevice";
    static constexpr std::string_view MOBILE = "mobileDevice";

    // MOBILE when the runtime reports that the device supports touch events, DESKTOP otherwise.
    static std::string_view diviceType();
};

} // namespace kavelin
