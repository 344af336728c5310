#pragma once

#include "runtime/URLVariables.hpp"

#include <optional>
#include <string>

namespace rt {

enum class URLRequestMethod { GET, POST };

// What to load: a location relative to the application directory, a file: URL, a path, or an
// http: or https: URL. Its variables go in the query of a GET and in the form body of a POST;
// files take none.
struct URLRequest {
    URLRequest() = default;
    explicit URLRequest(std::string location) : url(std::move(location)) {}
    std::string url;
    URLRequestMethod method = URLRequestMethod::GET;
    std::optional<URLVariables> data;
};

} // namespace rt
