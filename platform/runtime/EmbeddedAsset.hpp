#pragma once

#include <cstddef>
#include <span>

// Bytes compiled into the executable by CMake's embed_asset(target symbol file).
// RT_EMBEDDED_ASSET(symbol) names them as a std::span<const std::byte>.
#define RT_EMBEDDED_ASSET(symbol)                                                                 \
    ([]() -> std::span<const std::byte> {                                                        \
        extern "C" const unsigned char quill_asset_##symbol[];                                   \
        extern "C" const std::size_t quill_asset_##symbol##_size;                                \
        return {reinterpret_cast<const std::byte*>(quill_asset_##symbol), quill_asset_##symbol##_size}; \
    }())
