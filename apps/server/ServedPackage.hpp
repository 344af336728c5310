#pragma once

#include <string>
#include <string_view>

namespace assetserver {

// An update package as it is served. The packages in the folder name the server at its default
// address as the home of their picture and files; served from another address, a package names
// that one instead, so that what it lists is fetched from where the package itself came.
class ServedPackage {
public:
    static constexpr std::string_view EXTENSION = ".upt";

    // `content` (Base64 of the package's text) with every `from` in the text made `to`; content
    // that is not Base64 is served as it is.
    static std::string rewritten(const std::string& content, std::string_view from, std::string_view to);
};

} // namespace assetserver
