#pragma once

#include "runtime/Error.hpp"

#include <cstddef>

namespace rt {

// The connection a stream plays over. Only local playback exists: connect(nullptr) opens it,
// and streams then read files of this machine.
class NetConnection {
public:
    void connect(std::nullptr_t) { connected_ = true; }
    void close() { connected_ = false; }
    bool connected() const { return connected_; }

private:
    bool connected_ = false;
};

} // namespace rt
