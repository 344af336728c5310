#include "support/Unprivileged.hpp"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr uid_t NOBODY = 65534;

} // namespace

Unprivileged::Unprivileged(const std::filesystem::path& home) {
    if (geteuid() != 0) return;
    namespace fs = std::filesystem;
    fs::permissions(home, fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::all);
    }
    // The group first: without root's identity the process could not change it any more.
    if (setegid(NOBODY) != 0 || seteuid(NOBODY) != 0) throw std::runtime_error("cannot leave root's identity");
    dropped_ = true;
}

Unprivileged::~Unprivileged() {
    if (!dropped_) return;
    if (seteuid(0) != 0 || setegid(0) != 0) std::abort();
}

} // namespace testsupport
