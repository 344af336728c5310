#pragma once

#include <string>
#include <string_view>

namespace kavelin {

// Standard URI decoding of a whole location: percent-escapes are undone, except those of the
// reserved characters ";/?:@&=+$,#", which stay as written so that the location keeps its
// structure. An escape that is not well formed, or bytes that do not make UTF-8, stay as
// written too: decoding never fails.
class URIDecoder {
public:
    URIDecoder() = delete;

    static std::string decodeURI(std::string_view location);
};

} // namespace kavelin
