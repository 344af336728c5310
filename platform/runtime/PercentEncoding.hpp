#pragma once

#include <string>
#include <string_view>

namespace rt {

// Percent-escapes of locations and form data (RFC 3986).
class PercentEncoding {
public:
    // Every byte but the unreserved characters (letters, digits, "-", "_", ".", "~") and
    // those of `alsoPlain` as "%XX".
    static std::string encode(std::string_view text, std::string_view alsoPlain = {});
    // Every well-formed "%XX" undone; anything else kept as it is.
    static std::string decode(std::string_view text);
};

} // namespace rt
