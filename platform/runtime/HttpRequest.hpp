#pragma once

#include <cstdint>
#include <string>

namespace rt {

// One remote fetch as the HTTP client runs it: the full location, and a form body for a POST.
struct HttpRequest {
    std::string url;
    bool post = false;
    std::string formBody;
    // A tighter cap on the body than the client's own; 0 keeps the client's.
    std::uint64_t maxBodyBytes = 0;
    // Only https:, the redirects included: content that must not be read or altered on its way.
    bool secureOnly = false;
};

} // namespace rt
