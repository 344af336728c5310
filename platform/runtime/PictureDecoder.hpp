#pragma once

#include "runtime/File.hpp"
#include "runtime/Runtime.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rt {

// Decodes PNG and JPEG pictures from outside the program, refusing any whose header announces
// more pixels than MAX_PIXELS before a byte of it is decoded: a small file can hold a picture
// that would take gigabytes once decoded.
class PictureDecoder {
public:
    static constexpr long long MAX_PIXELS = 4096LL * 4096;
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    struct Size {
        long long width;
        long long height;
    };

    // Throws rt::IOError naming the file when it cannot be read, is neither PNG nor JPEG, is
    // too large, or cannot be decoded.
    static SurfacePtr load(const File& file);
    // The same for a picture held in memory; `name` says where it came from in the messages.
    static SurfacePtr decode(std::span<const std::byte> bytes, const std::string& name);
    // The size a PNG or JPEG header announces, or none when `bytes` is neither.
    static std::optional<Size> announcedSize(std::span<const std::byte> bytes);
};

} // namespace rt
