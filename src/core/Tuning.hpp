#pragma once

namespace game {

// The play's tuning, named once: the game builds its world and its round from it, and the
// automatic player's planner models the same world.
class Tuning {
public:
    Tuning() = delete;

    // The world: resistance 1 and gravity 7, so a falling body gains 7/15 of a point per step.
    static constexpr double RESISTANCE = 1;
    static constexpr double GRAVITY = 7;
    // The runner's body; its density decides how much of a strike's speed it keeps.
    static constexpr double RUNNER_DENSITY = 25;
    // A tap's vertical force, points per step (negative is upward).
    static constexpr double PUSH = -10;
    // Pushes allowed between two landings.
    static constexpr int TOTAL_TAP = 4;
    // Meeting an obstacle whose top is within this of the runner's bottom is landing on it.
    static constexpr double STRIKE_MARGIN = 14;
    // Where the runner stands at a round's start.
    static constexpr double START_X = 45;
    static constexpr double START_Y = 366;
    // The scroll speed: at each round's start, its rise per frame of play and where it stops.
    static constexpr double START_SPEED = 3;
    static constexpr double SPEED_RISE = 0.00025;
    static constexpr double TOP_SPEED = 6;

    // The design stage's width in points, from the application's descriptor.
    static double designWidth();
};

} // namespace game
