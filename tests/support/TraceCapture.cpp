/*
 * Diverts the log into a list and restores the previous sink and debug setting on destruction, so
 * nested captures must end in reverse order.
 */
#include "support/TraceCapture.hpp"

#include <algorithm>

namespace testsupport {

// The sink captures this object's address, so it must be replaced before the object goes.
TraceCapture::TraceCapture()
    : previous_(rt::setTraceSink([this](std::string_view line) { lines_.emplace_back(line); })),
      debugWasOn_(rt::setDebugLog(true)) {}

TraceCapture::~TraceCapture() {
    rt::setDebugLog(debugWasOn_);
    rt::setTraceSink(std::move(previous_));
}

int TraceCapture::count(const std::string& part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&part](const std::string& l) { return l.find(part) != std::string::npos; }));
}

} // namespace testsupport
