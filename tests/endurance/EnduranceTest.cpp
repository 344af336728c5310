// Long automatic play, headless, with a fixed seed: many rounds lost and restarted. What the
// game holds (live obstacles, bodies in the world, display children, timers) must stay
// bounded, and resident memory must not creep. Five simulated minutes by default; the
// environment's QUILL_ENDURANCE_MINUTES asks for more (./bench plays an hour).
#include "Main.hpp"
#include "activities/AutoPlayer.hpp"
#include "activities/Game.hpp"
#include "elements/Obstacle.hpp"
#include "endurance/LongRun.hpp"
#include "physic/Gravity.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int FRAMES_PER_MINUTE = 60 * FRAMES_PER_SECOND;

// The most the game held in one simulated minute, looked at every frame, and its resident
// memory at its lowest in that minute, looked at every second: a leak raises that floor,
// while a snapshot that happens to be alive does not.
struct Sample {
    std::size_t obstacles = 0;
    std::size_t bodies = 0;
    int displayChildren = 0;
    std::size_t timers = 0;
    long residentKiB = std::numeric_limits<long>::max();
};

TEST(Endurance, LongAutomaticPlayHoldsWhatItHoldsAndDoesNotCreep) {
    const int minutes = longrun::minutesAsked();
    testsupport::GameFixture::Options options;
    options.seed = 20240611;
    options.drawFrames = false;
    testsupport::GameFixture fixture(options);
    game::AutoPlayer player(fixture.main().displayFramework());
    const game::Game& game = fixture.game();

    // Largest counts seen in each minute, sampled every frame.
    std::vector<Sample> perMinute;
    for (int minute = 0; minute < minutes; ++minute) {
        Sample largest;
        for (int frame = 0; frame < FRAMES_PER_MINUTE; ++frame) {
            fixture.frames(1);
            // Once per second the picture is drawn too, so drawing is held to the same account.
            if (frame % FRAMES_PER_SECOND == 0) {
                fixture.app().capture();
                largest.residentKiB = std::min(largest.residentKiB, longrun::residentKiB());
            }
            largest.obstacles = std::max(largest.obstacles, game::Obstacle::obstacleList.size());
            largest.bodies = std::max(largest.bodies, game.world().staticBodyList().size() +
                                                           game.world().rigidBodyList().size());
            largest.displayChildren = std::max(largest.displayChildren, game.numChildren());
            largest.timers = std::max(largest.timers, fixture.runtime().timers().size());
        }
        // The scripted services record every call; that record is the test's, not the game's.
        fixture.services().clearCalls();
        perMinute.push_back(largest);
        std::printf("minute %d: rounds=%llu obstacles<=%zu bodies<=%zu children<=%d timers<=%zu rss>=%ld KiB\n",
                    minute + 1, static_cast<unsigned long long>(game.roundsStarted()), largest.obstacles,
                    largest.bodies, largest.displayChildren, largest.timers, largest.residentKiB);
    }

    // Many rounds were lost and restarted.
    EXPECT_GE(game.roundsStarted(), static_cast<std::uint64_t>(minutes));
    for (std::size_t m = 0; m < perMinute.size(); ++m) {
        const Sample& s = perMinute[m];
        SCOPED_TRACE("minute " + std::to_string(m + 1));
        // The screen shows a handful of obstacles; those that left it go at the next insertion.
        EXPECT_LE(s.obstacles, 8u);
        // The runner, the ground and one body per live obstacle.
        EXPECT_LE(s.bodies, s.obstacles + 2);
        // The world, the widgets of one screen and the obstacles' sprites.
        EXPECT_LE(s.displayChildren, 24);
        // The score tick, the spawner, blinks and delayed calls: a few, never piling up.
        EXPECT_LE(s.timers, 12u);
    }
    // The first minute loads sounds, uploads textures and makes the first snapshot (its floor is
    // taken before any of that); from then on, memory stays flat. Five minutes are measured from
    // the second, the hour from its fifth.
    if (!longrun::underAddressSanitizer()) {
        const std::size_t from = minutes >= 10 ? 4 : minutes >= 2 ? 1 : 0;
        const long growth = perMinute.back().residentKiB - perMinute[from].residentKiB;
        std::printf("resident memory from minute %zu to minute %d: %+ld KiB\n", from + 1, minutes, growth);
        EXPECT_LT(growth, 1024) << "resident memory grew from minute " << from + 1 << " to minute " << minutes;
    }
}

} // namespace
