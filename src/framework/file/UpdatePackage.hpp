#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavelin {

// The fields of an update package's decoded text:
// "version=…&appName=…&imageApp=…&files=…,…&description=…&password=…". Each value runs from
// just after its key to the marker of the next field; the password runs to the very end. A
// missing key gives an empty value, a missing marker a value that runs to the end.
struct UpdatePackage {
    std::string version;
    std::string appName;
    std::string imageApp;
    std::vector<std::string> files;
    std::string description;
    std::string password;

    static UpdatePackage parse(std::string_view text);
    // The text between the first "version=" and the first "&appName" after it.
    static std::string versionOf(std::string_view text);
};

} // namespace kavelin
