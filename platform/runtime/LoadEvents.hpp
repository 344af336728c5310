#pragma once

#include "runtime/Event.hpp"

#include <cstdint>
#include <string>

namespace rt {

class IOErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    explicit IOErrorEvent(std::string message) : Event(IO_ERROR), text(std::move(message)) {}
    std::string text;
};

class ProgressEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";
    ProgressEvent(std::uint64_t loaded, std::uint64_t total)
        : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}
    std::uint64_t bytesLoaded;
    std::uint64_t bytesTotal;
};

} // namespace rt
