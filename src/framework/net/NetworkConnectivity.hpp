#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/NetworkInfo.hpp"

#include <vector>

namespace kavelin {

// Whether the device is on a network now, asked of the runtime on every read; nothing is kept
// but the latest list of interfaces, and no event is raised.
class NetworkConnectivity : public rt::EventDispatcher {
public:
    // The interfaces found at the latest read of hasConnection().
    static inline std::vector<rt::NetworkInterface> interfaces;

    // On Android, whether any interface is active; false for every other tag.
    static bool hasConnection();
};

} // namespace kavelin
