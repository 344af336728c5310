#pragma once

#include <string>
#include <string_view>

namespace kavelin {

class ServerDirectory;

// The name a downloaded file is stored under.
class GetFileName {
public:
    GetFileName() = delete;

    // The location's text after its last "/", without one line feed at its very end; escapes
    // written in it stay as written ("/a%20b.png" gives "a%20b.png").
    static std::string getFileName(const ServerDirectory& serverDirectory);
    static std::string getFileName(std::string_view location);
};

} // namespace kavelin
