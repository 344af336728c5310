#pragma once

#include <string>

namespace rt {

// One remote fetch as the HTTP client runs it: the full location, and a form body for a POST.
struct HttpRequest {
    std::string url;
    bool post = false;
    std::string formBody;
};

} // namespace rt
