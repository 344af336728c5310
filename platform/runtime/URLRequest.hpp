#pragma once

#include <string>

namespace rt {

// What to load: a location relative to the application directory, a file: URL, or a path.
struct URLRequest {
    URLRequest() = default;
    explicit URLRequest(std::string location) : url(std::move(location)) {}
    std::string url;
};

} // namespace rt
