#pragma once

namespace game {

// The game's class-wide state, as a run of the application starts with it: the registers
// (Speed, ScoreTemp, FPS), the entry's class-wide members, the player's mute, the
// achievements' flags, the banner's load and the leaderboard entry. Every such field is defined
// in Registers.cpp beside reset(), so that a field added there is reset with the others.
class Registers {
public:
    Registers() = delete;

    // Every field back to its value at the start of the process, for a new run of the game.
    static void reset();
};

} // namespace game
