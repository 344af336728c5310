#include "runtime/LiveCounts.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace rt {

std::array<LiveCounts::Count, LiveCounts::KINDS> LiveCounts::counts_{};

std::size_t LiveCounts::openFiles() {
    DIR* listing = ::opendir("/proc/self/fd");
    if (!listing) return 0;
    const int own = ::dirfd(listing);
    std::size_t open = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.') continue;
        // Sockets, pipes and event objects name no path: "socket:[1234]".
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(own, entry->d_name, target, sizeof target - 1);
        if (length > 0 && target[0] == '/' && std::atoi(entry->d_name) != own) ++open;
    }
    ::closedir(listing);
    return open;
}

} // namespace rt
