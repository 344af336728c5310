#pragma once

#include <cstdint>

namespace game {

// The best score known to this run of the game.
class ScoreTemp {
public:
    ScoreTemp() = delete;
    static std::int32_t BEST_SCORE;
};

} // namespace game
