#pragma once

#include "runtime/Event.hpp"

#include <string>
#include <string_view>

namespace rt {

// What a stream reports about its playback: a code naming what happened and its level
// ("status" or "error").
class NetStatusEvent : public Event {
public:
    static constexpr std::string_view NET_STATUS = "netStatus";

    static constexpr std::string_view PLAY_START = "NetStream.Play.Start";
    static constexpr std::string_view PLAY_STOP = "NetStream.Play.Stop";
    static constexpr std::string_view PAUSE_NOTIFY = "NetStream.Pause.Notify";
    static constexpr std::string_view UNPAUSE_NOTIFY = "NetStream.Unpause.Notify";
    static constexpr std::string_view STREAM_NOT_FOUND = "NetStream.Play.StreamNotFound";
    static constexpr std::string_view PLAY_FAILED = "NetStream.Play.Failed";

    NetStatusEvent(std::string_view code, std::string_view level, std::string description = {})
        : Event(NET_STATUS), code(code), level(level), description(std::move(description)) {}

    std::string_view code;
    std::string_view level;
    // Why an error happened, naming the file; empty for a status.
    std::string description;
};

} // namespace rt
