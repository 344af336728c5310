#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

// What a display module may hold at most. A module comes from outside the program: every cap
// is checked before the work it bounds is done (a document before it is parsed, a picture's
// declared size before it is fetched and its header's before it is decoded).
struct ModuleLimits {
    static constexpr std::uint64_t MAX_DOCUMENT_BYTES = 4u << 20;
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_ELEMENTS = 20'000;
    // Of one built tree, with every template it uses put in place.
    static constexpr int MAX_BUILT_NODES = 20'000;
    static constexpr int MAX_PICTURE_SIDE = 8192;
    static constexpr long long MAX_PIXELS = 16'777'216;
    static constexpr std::size_t MAX_TEXT_BYTES = 65'536;
    static constexpr std::size_t MAX_NAME_LENGTH = 128;
};

} // namespace rt
