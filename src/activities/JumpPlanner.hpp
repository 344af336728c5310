#pragma once

#include "core/Tuning.hpp"

#include <array>
#include <vector>

namespace game {

// Decides, frame by frame, whether the automatic player should tap. It looks ahead with a
// small model of the runner's physics and of the obstacles scrolling towards it, searching for
// a few tap times that get the runner through (landing on tops or clearing them, never meeting
// a side while it counts as standing), and taps when the plan says now. The plan found is kept
// and tried first at the next frame, so that most frames cost one simulation.
class JumpPlanner {
public:
    struct Box {
        double left, right, top;
    };
    // The runner's box and its body's state, as the physics keeps it.
    struct Runner {
        double left, right, top, bottom;
        double velocity;   // points per step, negative upward
        bool falling;      // the body's isDown
        bool upLatch, downLatch;
        int support;       // what it rests on: −1 the ground, an obstacle's index, or none (−2)
        bool standing;     // the game counts it as standing: meeting a side ends the round
        int taps;          // pushes used since it last stood
    };

    // Whether to tap in this frame.
    bool shouldTap(const Runner& runner, const std::vector<Box>& obstacles, double speed);

private:
    static constexpr int MAX_PLANNED = 3;
    static constexpr int NEVER = -1;
    static constexpr int MAX_TAPS = Tuning::TOTAL_TAP;
    static constexpr int TAP_STEP = 3;
    // Tap times, frames from now, in increasing order; NEVER ends the list.
    using Plan = std::array<int, MAX_PLANNED>;

    static constexpr int SURVIVES = -1;

    // The frame in which the plan fails (the runner strikes a side, taps with no push left, or
    // is still in the air at the end), or SURVIVES.
    int failure(const Plan& plan) const;
    bool supportMeets(const Runner& runner, int frame, double height) const;
    // Completes plan[index..taps) with tap times from `after`, each no later than the frame in
    // which the taps before it fail; true when a surviving plan is found.
    bool search(Plan& plan, int index, int after, int taps);
    // The surviving plan of fewest taps whose first tap is `firstTap`, or not before TAP_STEP
    // frames (NEVER): waiting, when that still works.
    bool searchFewestTaps(Plan& plan, int firstTap);

    Runner runner_{};
    const std::vector<Box>* obstacles_ = nullptr;
    double speed_ = 0;
    // Frames the plans look ahead: until what is known has passed and the runner has settled.
    int horizon_ = 0;
    Plan plan_{NEVER, NEVER, NEVER};
};

} // namespace game
