#pragma once

#include <string>

namespace rt {

// One remote fetch as the HTTP client runs it: the full location, and a form body for a POST.
struct HttpRequest {
    std::string url;
    bool post = false;
    std::string formBody;
};

// How a transfer ended. `status` is the last HTTP status received, 0 when none came.
struct HttpOutcome {
    bool succeeded = false;
    int status = 0;
    std::string body;
    // Why it failed, naming the location and the cause.
    std::string message;
};

} // namespace rt
