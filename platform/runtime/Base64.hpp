#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Strict Base64 (RFC 4648 alphabet with "=" padding) for data carried inside documents.
class Base64 {
public:
    // The bytes, or none when the text is not Base64: a character outside the alphabet, a
    // length that does not end in whole groups, or padding anywhere but at the end. White
    // space between characters is passed over.
    static std::optional<std::string> decode(std::string_view text);
};

} // namespace rt
