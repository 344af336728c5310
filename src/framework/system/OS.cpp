/*
 * Names the device by searching the runtime's system description, case-sensitively. The results
 * are not the OS tags: "Android" here, "os_Android" there.
 */
#include "framework/system/OS.hpp"

#include "runtime/Runtime.hpp"

namespace kavelin {

std::string OS::OSDevice() {
    const std::string& description = rt::Runtime::current().capabilities().os();
    if (description.find("Linux") != std::string::npos) return "Android";
    if (description.find("iPad") != std::string::npos) return "iPad";
    if (description.find("iPhone") != std::string::npos) return "iPhone";
    return "undefined";
}

} // namespace kavelin
