#include "runtime/LiveCounts.hpp"

#include <dirent.h>

#include <cstring>

namespace rt {

std::array<LiveCounts::Count, LiveCounts::KINDS> LiveCounts::counts_{};

std::size_t LiveCounts::openFiles() {
    DIR* listing = ::opendir("/proc/self/fd");
    if (!listing) return 0;
    std::size_t open = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++open;
    }
    ::closedir(listing);
    // The listing's own descriptor is among them.
    return open > 0 ? open - 1 : 0;
}

} // namespace rt
