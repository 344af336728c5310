/*
 * Sends log lines to one process-wide sink, or to standard error while none is installed.
 */
#include "runtime/Trace.hpp"

#include <cstdio>
#include <utility>

namespace rt {

namespace {
TraceSink& sink() {
    static TraceSink current;
    return current;
}

bool& debugLines() {
    static bool on = false;
    return on;
}
} // namespace

void traceLine(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    // The precision bounds the output, because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink next) {
    TraceSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

bool setDebugLog(bool on) { return std::exchange(debugLines(), on); }

bool debugLogOn() { return debugLines(); }

} // namespace rt
