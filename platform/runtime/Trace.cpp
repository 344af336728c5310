#include "runtime/Trace.hpp"

#include <cstdio>

namespace rt {

namespace {
TraceSink& sink() {
    static TraceSink current;
    return current;
}
} // namespace

void traceLine(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink next) {
    TraceSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

} // namespace rt
