#include "activities/JumpPlanner.hpp"

#include "core/Tuning.hpp"
#include "elements/Ground.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/Body.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The world the game builds, from the same names.
constexpr double GROUND = Ground::LINE_Y;
constexpr double PUSH = Tuning::PUSH;
constexpr double INCREMENT = physic::Gravity::incrementOf(Tuning::GRAVITY);
constexpr double REBOUND = physic::Gravity::reboundDivisorOf(physic::Body::densityFactorOf(Tuning::RUNNER_DENSITY));
constexpr double MARGIN = Tuning::STRIKE_MARGIN;
constexpr int NO_SUPPORT = -2;
constexpr double SAFETY = 3;                  // points the model keeps in hand at every edge
// After the last obstacle it knows of has passed, the plan must have the runner at rest within
// this many frames, ready for what comes next.
constexpr int SETTLE_FRAMES = 30;
constexpr int LONGEST_HORIZON = 160;

} // namespace

int JumpPlanner::failure(const Plan& plan) const {
    // The world's step for the runner, as the physics does it: the velocity write with its
    // direction latches, the move, then for the ground and each obstacle in turn the strike on
    // the start-of-step bounds, the support logic and the game's strike test.
    Runner r = runner_;
    const double height = r.bottom - r.top;
    std::size_t next = 0;
    for (int frame = 0; frame < horizon_; ++frame) {
        if (next < plan.size() && plan[next] == frame) {
            ++next;
            if (r.taps >= MAX_TAPS) return frame;
            ++r.taps;
            r.velocity = PUSH;
            r.falling = true;
        }
        const double shift = speed_ * (frame + 1);
        const double startTop = r.bottom - height, startBottom = r.bottom;
        // A body stop: the game refills the pushes and counts the runner as standing.
        auto stop = [&r] {
            r.falling = false;
            r.standing = true;
            r.taps = 0;
        };
        // The velocity write: a change of direction makes the runner airborne, and then, if it
        // rests, the body stops again.
        auto write = [&r, &stop](double v) {
            r.velocity = v;
            const bool up = v < 0 && !r.upLatch;
            const bool down = v > 0 && !r.downLatch;
            if (up) r.upLatch = true, r.downLatch = false;
            if (down) r.downLatch = true, r.upLatch = false;
            if (!up && !down) return;
            r.standing = false;
            if (!r.falling) stop();
        };
        write(r.falling ? r.velocity + INCREMENT : 0);
        if (r.falling) r.bottom += r.velocity;
        // Static bodies: the ground (index −1), then the obstacles in their order.
        for (int i = -1; i < static_cast<int>(obstacles_->size()); ++i) {
            double left = -1e9, right = 1e9, top = GROUND;
            if (i >= 0) {
                const Box& b = (*obstacles_)[static_cast<std::size_t>(i)];
                left = b.left - shift - SAFETY, right = b.right - shift + SAFETY, top = b.top;
            }
            auto meets = [&](double t, double b) { return r.left < right && left < r.right && t < 1e9 && top < b; };
            const bool startMeets = meets(startTop, startBottom);
            if (r.falling) {
                if (startMeets && r.velocity > 0) {
                    if (std::abs(r.velocity) - INCREMENT < 0) stop();
                    write(-r.velocity / REBOUND);
                }
            } else {
                const bool nowMeets = meets(r.bottom - height, r.bottom);
                if (nowMeets && r.support == NO_SUPPORT) {
                    r.support = i;
                    stop();
                } else if (nowMeets && r.support != i && !supportMeets(r, frame, height)) {
                    r.support = NO_SUPPORT;
                    r.falling = true;
                } else if (nowMeets) {
                    stop();
                }
                if (r.support != NO_SUPPORT && !supportMeets(r, frame, height)) {
                    r.support = NO_SUPPORT;
                    r.falling = true;
                } else {
                    stop();
                }
            }
            if (i >= 0 && startMeets && r.standing && std::abs(r.bottom - top) > MARGIN - SAFETY) return frame;
        }
    }
    // A plan that leaves the runner in the air would meet obstacles it cannot see yet.
    return r.falling ? horizon_ : SURVIVES;
}

bool JumpPlanner::supportMeets(const Runner& r, int frame, double height) const {
    if (r.support == -1) return r.bottom > GROUND;
    const Box& b = (*obstacles_)[static_cast<std::size_t>(r.support)];
    const double shift = speed_ * (frame + 1);
    return r.left < b.right - shift && b.left - shift < r.right && b.top < r.bottom && r.bottom - height < 1e9;
}

bool JumpPlanner::search(Plan& plan, int index, int after, int taps) {
    const int failsAt = failure(plan);
    if (failsAt == SURVIVES) return true;
    if (index == taps) return false;
    // A tap after the frame where the plan fails cannot prevent the failure.
    const int last = std::min(failsAt, horizon_ - SETTLE_FRAMES);
    for (int frame = after; frame <= last; frame += TAP_STEP) {
        plan[static_cast<std::size_t>(index)] = frame;
        if (search(plan, index + 1, frame + TAP_STEP, taps)) return true;
    }
    plan[static_cast<std::size_t>(index)] = NEVER;
    return false;
}

bool JumpPlanner::searchFewestTaps(Plan& plan, int firstTap) {
    for (int taps = 1; taps <= MAX_PLANNED; ++taps) {
        plan = {firstTap, NEVER, NEVER};
        const bool found =
            firstTap == NEVER ? search(plan, 0, TAP_STEP, taps) : search(plan, 1, firstTap + TAP_STEP, taps);
        if (found) return true;
    }
    return false;
}

bool JumpPlanner::shouldTap(const Runner& runner, const std::vector<Box>& obstacles, double speed) {
    runner_ = runner;
    obstacles_ = &obstacles;
    speed_ = speed;
    double passed = 0;
    for (const Box& b : obstacles) passed = std::max(passed, (b.right - runner.left) / speed);
    horizon_ = std::min(LONGEST_HORIZON, static_cast<int>(passed) + SETTLE_FRAMES);
    // Last frame's plan, one frame on.
    for (int& frame : plan_) {
        if (frame != NEVER) --frame;
    }
    if (plan_[0] < 0) plan_ = {plan_[1], plan_[2], NEVER};
    if (plan_[0] < 0) plan_ = {NEVER, NEVER, NEVER};
    if (failure(plan_) != SURVIVES) {
        // Waiting is kept whenever it still works, and a plan of fewer taps over more.
        Plan plan;
        const bool found = searchFewestTaps(plan, NEVER) || searchFewestTaps(plan, 0);
        // With no way through, going up now is the best try, if a push is left.
        plan_ = found ? plan : Plan{runner.taps < MAX_TAPS ? 0 : NEVER, NEVER, NEVER};
    }
    return plan_[0] == 0;
}

} // namespace game
