#pragma once

#include <cmath>
#include <cstdint>

namespace kavelin {

// The whole percentage a single loader shows: rounded up, so the first byte already counts.
// While the total is unknown (0) nothing is counted yet.
class LoadPercentage {
public:
    LoadPercentage() = delete;

    static double of(std::uint64_t loaded, std::uint64_t total) {
        if (total == 0) return 0;
        return std::ceil(static_cast<double>(loaded) / static_cast<double>(total) * 100);
    }
};

} // namespace kavelin
