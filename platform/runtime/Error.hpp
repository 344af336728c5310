#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// The one error type the platform and the program throw where an operation is misused
// or cannot go on; the message is the text shown to the person who has to act on it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A file or stream operation that failed at the operating system.
class IOError : public Error {
public:
    explicit IOError(const std::string& message) : Error(message) {}
};

// No display can be reached to open a window on.
class NoDisplayError : public Error {
public:
    explicit NoDisplayError(const std::string& message) : Error(message) {}
};

} // namespace rt
