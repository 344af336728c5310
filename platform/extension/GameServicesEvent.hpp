#pragma once

#include "extension/ScoreRecord.hpp"
#include "runtime/Event.hpp"

#include <optional>
#include <string_view>

namespace ext {

enum class GameServicesResponse { SIGNED_IN, SIGN_IN_FAILED, SCORE_LOADED, SCORE_UNKNOWN, SCORE_LOAD_FAILED };

// An answer of the game services: to a sign-in or to a request for the player's score.
class GameServicesEvent : public rt::Event {
public:
    static constexpr std::string_view ON_RESPONSE = "gameServicesEvent_onResponse";

    explicit GameServicesEvent(GameServicesResponse code, std::optional<ScoreRecord> record = std::nullopt)
        : rt::Event(ON_RESPONSE),
          responseCode(code),
          score(std::move(record)) {}

    GameServicesResponse responseCode;
    // The player's entry, with a loaded score.
    std::optional<ScoreRecord> score;
};

} // namespace ext
