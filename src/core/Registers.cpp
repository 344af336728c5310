#include "core/FPS.hpp"
#include "core/ScoreTemp.hpp"
#include "core/Speed.hpp"

namespace game {

double Speed::SPEED = 2.6;
std::int32_t ScoreTemp::BEST_SCORE = 0;
std::int32_t FPS::FPSECOND = 12;

} // namespace game
