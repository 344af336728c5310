#pragma once

#include <string_view>

namespace kavelin {

// Character sets of the framework's encoders.
class EDCharacters {
public:
    // The standard Base64 alphabet in its order, then the padding "=" at index 64.
    static constexpr std::string_view BASE64_CHARS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
};

} // namespace kavelin
