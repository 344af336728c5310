#pragma once

#include "support/GameFixture.hpp"
#include "support/ScriptedGameServices.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace servicestest {

// How many recorded calls are exactly `line`.
int count(const testsupport::ScriptedGameServices& services, std::string_view line);
// The recorded calls that begin with `prefix`, in order.
std::vector<std::string> callsStartingWith(const testsupport::ScriptedGameServices& services, std::string_view prefix);
// The call line that unlocks an achievement.
std::string unlockLine(const char* achievementId);
// The leaderboard the game asked the player's score of.
std::string leaderboardId(const testsupport::ScriptedGameServices& services);

// The sign-in answered, and its answer arrived.
void answerSignIn(testsupport::GameFixture& fixture, bool signedIn = true);
// The banner answered loaded, and the answer arrived.
void answerBannerLoaded(testsupport::GameFixture& fixture);
// The menu control of the game-over screen tapped: the main screen again.
void backToMenu(testsupport::GameFixture& fixture);
// Runs frames with the world held still, so that rounds last as long as a test needs: the
// speed is kept at 0, so nothing scrolls and no obstacle reaches the runner. With `pushes`, the
// runner is pushed when it stands and at the top of each rise, up to that many times a flight:
// four take it out of the top of the screen, for the sky bonus. Until `done` holds; false when
// it has not after `limit` frames, or the round has ended.
bool stillUntil(testsupport::GameFixture& fixture, const std::function<bool()>& done, int pushes = 0,
                int limit = 60 * 60 * 5);

// Counts score ticks: each call looks at the score (once a frame) and gives the ticks seen so
// far. A tick adds 7, a sky bonus 100.
std::function<int()> tickCounter(testsupport::GameFixture& fixture);

} // namespace servicestest
