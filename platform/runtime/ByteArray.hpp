#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// A buffer of bytes with a read position, as data that is read in pieces from its start.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::string bytes) : bytes_(std::move(bytes)) {}

    // Where the next read starts; at most length().
    std::size_t position = 0;

    std::size_t length() const { return bytes_.size(); }
    std::string_view bytes() const { return bytes_; }

    // The next `count` bytes (fewer at the end), as UTF-8 text kept byte for byte; advances the
    // read position past them.
    std::string readUTFBytes(std::size_t count);

private:
    std::string bytes_;
};

} // namespace rt
