#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

// The debug log: one line per call, to standard error unless a sink is installed.
// What goes here is for developers; no behaviour depends on it.
using TraceSink = std::function<void(std::string_view line)>;

void traceLine(std::string_view line);
// Installs a sink (an empty one restores standard error) and returns the previous one.
TraceSink setTraceSink(TraceSink sink);

template <class... Parts>
void trace(const Parts&... parts) {
    std::ostringstream line;
    ((line << parts), ...);
    traceLine(line.str());
}

} // namespace rt
