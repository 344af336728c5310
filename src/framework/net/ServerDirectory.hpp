#pragma once

#include "runtime/URLRequest.hpp"
#include "runtime/URLVariables.hpp"

#include <string>

namespace kavelin {

// A location to fetch: a POST request unless switched to GET, with variables to attach.
class ServerDirectory {
public:
    // With `decodeURIEnabled` the location is taken URI-decoded (see URIDecoder).
    explicit ServerDirectory(const std::string& fileRequestServerDirectory, bool decodeURIEnabled = false);

    // Attaches `variables` to the request as its data.
    void fitVariables() { directory.data = variables; }
    // The request is a GET from now on.
    void transformToGet() { directory.method = rt::URLRequestMethod::GET; }

    rt::URLRequest directory;
    rt::URLVariables variables;
};

} // namespace kavelin
