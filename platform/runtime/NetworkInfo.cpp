/*
 * Lists interfaces by walking the system's address list and merging the entries that share a name,
 * in order of first appearance.
 */
#include "runtime/NetworkInfo.hpp"

#include "runtime/Error.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace rt {

std::vector<NetworkInterface> NetworkInfo::findInterfaces() const {
    // An injected empty list counts as a list and is returned as such.
    if (injected_) return *injected_;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        throw IOError("cannot list the network interfaces: " + std::error_code(errno, std::generic_category()).message());
    }
    std::vector<NetworkInterface> found;
    // One entry per address: an interface is active when any of its entries is up and running.
    for (const ifaddrs* a = first; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const auto same = std::find_if(found.begin(), found.end(), [&](const auto& i) { return i.name == a->ifa_name; });
        if (same == found.end()) {
            found.push_back({a->ifa_name, active});
        } else {
            // One idle entry does not undo another: idle then running gives active, in either
            // order.
            same->active = same->active || active;
        }
    }
    // The names were copied into strings, so the system's list can go.
    freeifaddrs(first);
    return found;
}

} // namespace rt
