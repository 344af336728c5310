#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// A port of 127.0.0.1 held without listening: connections to it are refused, and no other
// server can take it while this lives.
class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    // "https://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path) const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace testsupport
