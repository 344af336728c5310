// An application descriptor of any bytes: it is read, or refused with an rt::Error naming
// the file; what is read keeps to the descriptor's ranges.
#include "runtime/ApplicationDescriptor.hpp"
#include "runtime/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::ApplicationDescriptor d;
    try {
        d = rt::ApplicationDescriptor::parse(std::string(reinterpret_cast<const char*>(data), size), "application.xml");
    } catch (const rt::Error& e) {
        if (std::string(e.what()).rfind("application.xml: ", 0) != 0) __builtin_trap();
        return 0;
    }
    if (d.id.empty() || d.id.find('/') != std::string::npos || d.id == "." || d.id == "..") __builtin_trap();
    if (!(d.frameRate >= 1 && d.frameRate <= 240)) __builtin_trap();
    if (d.designWidth < 1 || d.designWidth > 16384 || d.designHeight < 1 || d.designHeight > 16384) __builtin_trap();
    return 0;
}
