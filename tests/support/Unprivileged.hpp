#pragma once

#include <filesystem>

namespace testsupport {

// While alive, file permissions hold for this process even when it runs as root: a root
// process takes the identity of "nobody" (every folder under `home` is opened to it first), so
// that a file without read permission really cannot be read. For anyone else it changes nothing.
class Unprivileged {
public:
    explicit Unprivileged(const std::filesystem::path& home);
    ~Unprivileged();
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool dropped_ = false;
};

} // namespace testsupport
