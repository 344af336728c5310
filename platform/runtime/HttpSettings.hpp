#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace rt {

// How remote locations are fetched. Certificates and host names are always checked.
struct HttpSettings {
    // A PEM file of certificate authorities trusted beside the system's, for the project's own
    // local servers and for tests; when empty, $RT_CA_FILE if set.
    std::string trustedCaFile;
    std::chrono::milliseconds connectTimeout{15'000};
    // A transfer that receives nothing for this long fails.
    std::chrono::milliseconds stallTimeout{30'000};
    // A body larger than this fails the transfer, whether announced or counted.
    std::uint64_t maxBodyBytes = std::uint64_t{1} << 30;
    int maxRedirects = 5;

    // The extra CA file in use: the setting, else the environment.
    std::string caFile() const;
};

} // namespace rt
