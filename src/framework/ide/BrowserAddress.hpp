#pragma once

#include <string>
#include <string_view>

namespace kavelin {

// What the browser loads for an address typed into its address field: the address as typed
// when it names its scheme ("https://example.org"), otherwise with "http://" in front
// ("example.org" is "http://example.org"). "host:port" names no scheme.
class BrowserAddress {
public:
    static constexpr std::string_view DEFAULT_SCHEME = "http://";

    // The location to load, or empty when nothing but blanks was typed.
    static std::string typed(std::string_view text);
    // Whether `address` begins with a scheme and "://".
    static bool hasScheme(std::string_view address);
};

} // namespace kavelin
