/*
 * Queries the runtime's network interfaces and judges the connection from them.
 */
#include "framework/net/NetworkConnectivity.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>

namespace kavelin {

bool NetworkConnectivity::hasConnection() {
    interfaces = rt::Runtime::current().networkInfo().findInterfaces();
    // The list is refreshed before this check, so `interfaces` is up to date even where the answer
    // is false.
    if (GeneralSetup::os != OS::ANDROID) return false;
    return std::ranges::any_of(interfaces, &rt::NetworkInterface::active);
}

} // namespace kavelin
