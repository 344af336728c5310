#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

struct NetworkInterface {
    std::string name;
    // Up and running.
    bool active = false;

    bool operator==(const NetworkInterface&) const = default;
};

// The device's network interfaces, asked anew on every call. The loopback interface is not a
// network and is never listed. Tests put their own list in its place.
class NetworkInfo {
public:
    std::vector<NetworkInterface> findInterfaces() const;
    // From now on findInterfaces() gives `interfaces`; none gives the device's again.
    void inject(std::optional<std::vector<NetworkInterface>> interfaces) { injected_ = std::move(interfaces); }

private:
    std::optional<std::vector<NetworkInterface>> injected_;
};

} // namespace rt
