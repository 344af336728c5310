/*
 * Events that report on a load, each with one fixed type string and its details in public fields.
 */
#pragma once

#include "runtime/Event.hpp"

#include <cstdint>
#include <string>

namespace rt {

// A load that failed; `text` says why, and Loader passes it on unchanged from its own fetch.
class IOErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    explicit IOErrorEvent(std::string message) : Event(IO_ERROR), text(std::move(message)) {}
    std::string text;
};

// The HTTP status that a remote load received, before its completion or its error.
class HTTPStatusEvent : public Event {
public:
    static constexpr std::string_view HTTP_STATUS = "httpStatus";
    explicit HTTPStatusEvent(int code) : Event(HTTP_STATUS), status(code) {}
    int status;
};

// Bytes received so far and the expected total, as given by the sender; nothing here checks one
// against the other.
class ProgressEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";
    ProgressEvent(std::uint64_t loaded, std::uint64_t total)
        : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}
    std::uint64_t bytesLoaded;
    std::uint64_t bytesTotal;
};

} // namespace rt
