/*
 * Screen and touch answers are asked of the host at each call, while the system description is
 * made from uname.
 */
#include "runtime/Capabilities.hpp"

#include "runtime/Host.hpp"

#include <sys/utsname.h>

namespace rt {

bool Capabilities::supportsTouchEvents() const { return host_.touchscreen(); }
int Capabilities::screenResolutionX() const { return host_.screenWidth(); }
int Capabilities::screenResolutionY() const { return host_.screenHeight(); }

std::string Capabilities::systemDescription() {
    utsname name{};
    // Falls back to a bare name when uname fails.
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

} // namespace rt
