#pragma once

#include <cstdint>

namespace game {

// The round's count: the score with its achievements, the taps since the runner last stood and
// whether it stands, and the sky bonus once between two landings. What the taps and the bonus
// make the runner and the sounds do is the game's.
class Round {
public:
    std::int32_t score() const { return score_; }
    int tapCount() const { return tapCount_; }
    bool characterIsStoped() const { return characterIsStoped_; }

    // A new round: its first touch finds every push (one lost during a rise from rest kept the
    // pushes it had used).
    void begin() { tapCount_ = 0; }
    // Back to the menu: the next round counts from zero.
    void clearScore() { score_ = 0; }

    // Counts a tap; true when it is still one of the pushes allowed.
    bool tap();
    // The runner stands: the pushes and the bonus are there again. True when it has just come
    // to rest, rather than resting on.
    bool land();
    // The runner flies: a side met now is no strike.
    void fly() { characterIsStoped_ = false; }
    // The runner has left the top of the screen: true (and 100 more points) the first time
    // since it last stood.
    bool reachSky();
    // 7 more points every tick, with the achievements of the score reached.
    void tick();

private:
    std::int32_t score_ = 0;
    std::int32_t tapCount_ = 0;
    bool characterIsStoped_ = true;
    bool characterOutTop = false;
};

} // namespace game
