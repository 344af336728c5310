#pragma once

#include <string>
#include <string_view>

namespace kavelin {

// The operating-system tags an application names in its start call.
class OS {
public:
    OS() = delete;

    static constexpr std::string_view ANDROID = "os_Android";
    static constexpr std::string_view IOS = "os_iOS";
    // The same text as ANDROID: a BlackBerry start is treated as Android everywhere.
    static constexpr std::string_view BLACK_BERRY = "os_Android";
    static constexpr std::string_view WINDOWS = "os_Windows";

    // The device model the runtime's description of the operating system names: "Android"
    // when it mentions "Linux", whatever else it says; otherwise "iPad", then "iPhone";
    // otherwise "undefined".
    static std::string OSDevice();
};

} // namespace kavelin
