#pragma once

#include <cstddef>
#include <span>

// Bytes compiled into the executable by CMake's embed_asset(target symbol file).
// Declare them once at file scope with RT_DECLARE_EMBEDDED_ASSET(symbol); then
// RT_EMBEDDED_ASSET(symbol) is a std::span<const std::byte> of them.
#define RT_DECLARE_EMBEDDED_ASSET(symbol)                       \
    extern "C" const unsigned char quill_asset_##symbol[];      \
    extern "C" const std::size_t quill_asset_##symbol##_size

#define RT_EMBEDDED_ASSET(symbol)                                                               \
    std::span<const std::byte>(reinterpret_cast<const std::byte*>(quill_asset_##symbol),        \
                               quill_asset_##symbol##_size)
