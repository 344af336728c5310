// Locations as a server or a package gives them: URI decoding never grows a location, keeps
// the escapes of reserved characters, and leaves text without escapes alone; a stored file's
// name never holds a "/" and is the location's own end.
#include "framework/net/GetFileName.hpp"
#include "framework/net/ServerDirectory.hpp"
#include "framework/net/URIDecoder.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kavelin;
    const std::string input(reinterpret_cast<const char*>(data), size);

    const std::string decoded = URIDecoder::decodeURI(input);
    if (decoded.size() > input.size()) __builtin_trap();
    if (input.find('%') == std::string::npos && decoded != input) __builtin_trap();
    for (const char* reserved : {"%2F", "%3F", "%23", "%26"})
        if (input == reserved && decoded != input) __builtin_trap();
    if (ServerDirectory(input, true).directory.url != decoded) __builtin_trap();
    if (ServerDirectory(input).directory.url != input) __builtin_trap();

    const std::string name = GetFileName::getFileName(ServerDirectory(input));
    if (name.find('/') != std::string::npos) __builtin_trap();
    const std::string_view whole = input;
    if (!whole.ends_with(name) && !whole.ends_with(name + "\n")) __builtin_trap();
    return 0;
}
