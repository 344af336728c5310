// The size a picture's header announces, read from any bytes: never a read beyond them, and
// once a size is found, nothing after the bytes that gave it changes it.
#include "runtime/PictureDecoder.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = std::as_bytes(std::span(data, size));
    const auto announced = rt::PictureDecoder::announcedSize(bytes);
    if (!announced) return 0;
    std::vector<std::byte> longer(bytes.begin(), bytes.end());
    longer.insert(longer.end(), 16, std::byte{0xFF});
    const auto again = rt::PictureDecoder::announcedSize(longer);
    if (!again || again->width != announced->width || again->height != announced->height) __builtin_trap();
    return 0;
}
