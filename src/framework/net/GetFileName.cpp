#include "framework/net/GetFileName.hpp"

#include "framework/net/ServerDirectory.hpp"

namespace kavelin {

std::string GetFileName::getFileName(const ServerDirectory& serverDirectory) {
    return getFileName(serverDirectory.directory.url);
}

// URI-encoding the location, cutting it and decoding the rest gives back the text as written,
// so the text is cut as it is.
std::string GetFileName::getFileName(std::string_view location) {
    const std::size_t slash = location.rfind('/');
    std::string_view name = slash == std::string_view::npos ? location : location.substr(slash + 1);
    if (name.ends_with('\n')) name.remove_suffix(1);
    return std::string(name);
}

} // namespace kavelin
