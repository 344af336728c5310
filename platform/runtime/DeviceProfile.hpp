#pragma once

#include <string>
#include <string_view>

namespace rt {

// The device a headless run stands for, so that touch, screen sizes and the operating system's
// description can be chosen without the hardware.
struct DeviceProfile {
    int screenWidth = 0;
    int screenHeight = 0;
    bool touchscreen = false;
    // Empty: this machine's own description.
    std::string os;

    // "WIDTHxHEIGHT[,touch][,os=DESCRIPTION]", e.g. "480x800,touch,os=Linux 3.4.0"; the
    // description takes the rest of the text, commas included. Throws rt::Error naming what
    // is wrong.
    static DeviceProfile parse(std::string_view text);
};

} // namespace rt
