#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

// The log: one line per call, to standard error unless a sink is installed. `trace` lines are
// the program's own messages and always written; `debug` lines are for developers and written
// only while the debug log is on (off by default, so a player sees only the messages).
// No behaviour depends on either.
using TraceSink = std::function<void(std::string_view line)>;

void traceLine(std::string_view line);
// Installs a sink (an empty one restores standard error) and returns the previous one.
TraceSink setTraceSink(TraceSink sink);
// Turns the debug lines on or off for the whole process and returns the previous setting.
bool setDebugLog(bool on);
bool debugLogOn();

template <class... Parts>
void trace(const Parts&... parts) {
    std::ostringstream line;
    ((line << parts), ...);
    traceLine(line.str());
}

template <class... Parts>
void debug(const Parts&... parts) {
    if (debugLogOn()) trace(parts...);
}

} // namespace rt
