#include "runtime/ByteArray.hpp"

#include <algorithm>

namespace rt {

// Both position and count are clamped, so a position set past the end reads nothing.
std::string ByteArray::readUTFBytes(std::size_t count) {
    const std::size_t start = std::min(position, bytes_.size());
    const std::size_t taken = std::min(count, bytes_.size() - start);
    position = start + taken;
    return bytes_.substr(start, taken);
}

} // namespace rt
