#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The document being read and where it came from, for the messages of the faults found in it:
// each names the location, the line and the fault.
class ModuleSource {
public:
    ModuleSource(std::string_view bytes, std::string location) : bytes_(bytes), location_(std::move(location)) {}

    const std::string& location() const { return location_; }
    // The line, from 1, on which the byte at `offset` stands.
    long line(std::ptrdiff_t offset) const;
    // Throws rt::Error: "cannot load <location>: line <n>: <fault>".
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& fault) const;
    // Throws rt::Error: "cannot load <location>: <fault>".
    [[noreturn]] void fail(const std::string& fault) const;

private:
    std::string_view bytes_;
    std::string location_;
};

} // namespace rt
