/*
 * Binds a TCP socket to a loopback port and never listens on it, which keeps the number taken for
 * the object's lifetime.
 */
#include "support/RefusedPort.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

RefusedPort::RefusedPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The zeroed address asks for port 0, so the system picks a free one and getsockname reads it
    // back.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // A throwing constructor skips the destructor, so the socket is closed here.
        if (socket_ >= 0) ::close(socket_);
        throw std::runtime_error("cannot hold a port of 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

RefusedPort::~RefusedPort() { ::close(socket_); }

std::string RefusedPort::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

} // namespace testsupport
