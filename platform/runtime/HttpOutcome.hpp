#pragma once

#include <string>

namespace rt {

// How a transfer ended. `status` is the last HTTP status received, 0 when none came.
struct HttpOutcome {
    bool succeeded = false;
    int status = 0;
    std::string body;
    // Why it failed, naming the location and the cause.
    std::string message;
};

} // namespace rt
