/*
 * Builds a POST request from a location, decoded or as given; the variables stay unattached until
 * fitVariables() is called.
 */
#include "framework/net/ServerDirectory.hpp"

#include "framework/net/URIDecoder.hpp"

namespace kavelin {

ServerDirectory::ServerDirectory(const std::string& fileRequestServerDirectory, bool decodeURIEnabled)
    : directory(decodeURIEnabled ? URIDecoder::decodeURI(fileRequestServerDirectory) : fileRequestServerDirectory) {
    directory.method = rt::URLRequestMethod::POST;
}

} // namespace kavelin
