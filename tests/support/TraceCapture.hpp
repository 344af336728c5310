#pragma once

#include "runtime/Trace.hpp"

#include <string>
#include <vector>

namespace testsupport {

// Collects the log while it lives, debug lines included.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines contain `part`.
    int count(const std::string& part) const;

private:
    std::vector<std::string> lines_;
    rt::TraceSink previous_;
    bool debugWasOn_;
};

} // namespace testsupport
