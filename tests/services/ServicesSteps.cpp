/*
 * Shared steps for the services tests: they search the calls recorded by the scripted services,
 * deliver scripted answers to the game, and drive rounds by taps and frames. An answer is followed
 * by one turn, so its effects can be checked on return. Steps that cannot go on throw, which ends
 * the calling test.
 */
#include "ServicesSteps.hpp"

#include "activities/Game.hpp"
#include "core/Speed.hpp"
#include "elements/MenuButton.hpp"
#include "physic/body/RigidBody.hpp"

#include <algorithm>
#include <stdexcept>

namespace servicestest {

int count(const testsupport::ScriptedGameServices& services, std::string_view line) {
    return static_cast<int>(std::count(services.calls().begin(), services.calls().end(), line));
}

std::vector<std::string> callsStartingWith(const testsupport::ScriptedGameServices& services, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& call : services.calls()) {
        if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

std::string unlockLine(const char* achievementId) { return std::string("unlockAchievement ") + achievementId; }

std::string leaderboardId(const testsupport::ScriptedGameServices& services) {
    const std::vector<std::string> requests = callsStartingWith(services, "requestPlayerScore ");
    if (requests.empty()) throw std::runtime_error("the game asked for no score");
    const std::string& request = requests.front();
    // Cuts out the second word of the line: in "requestPlayerScore X ALL_TIME SOCIAL" it starts
    // after the first space and ends before the next, giving "X".
    const auto start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

void answerSignIn(testsupport::GameFixture& fixture, bool signedIn) {
    fixture.services().answerSignIn(signedIn);
    fixture.turn();
}

void answerBannerLoaded(testsupport::GameFixture& fixture) {
    fixture.services().answerBannerLoaded();
    fixture.turn();
}

void backToMenu(testsupport::GameFixture& fixture) {
    fixture.tap(*fixture.game().menuButtonControl());
    if (fixture.game().currentScreen != game::Game::MAIN_SCREEN) throw std::runtime_error("the menu did not show");
}

// The condition is tested before each frame and once more after the last, so a condition met by
// the final frame still counts.
bool stillUntil(testsupport::GameFixture& fixture, const std::function<bool()>& done, int pushes, int limit) {
    game::Game& game = fixture.game();
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        if (game.isLose || game.currentScreen != game::Game::GAME_SCREEN) return false;
        const bool standing = game.characterIsStoped() && game.tapCount() == 0;
        const bool atTheTop = !game.characterIsStoped() && game.runnerBody().gForce() >= 0;
        if (game.tapCount() < pushes && (standing || atTheTop)) fixture.tapPlay();
        // Set again before each frame, so that a speed the game sets during a frame does not last
        // into the next.
        game::Speed::SPEED = 0;
        fixture.frames(1);
    }
    return done();
}

// Starts from the present score, so earlier points are not counted. The remainder by 100 lets a
// tick be seen beside a sky bonus: 107 counts, 100 alone does not. Two ticks between looks would
// add 14 and be missed, hence one look a frame. The counter refers to the fixture and must not
// outlive it.
std::function<int()> tickCounter(testsupport::GameFixture& fixture) {
    return [&fixture, last = fixture.game().score(), ticks = 0]() mutable {
        const int added = fixture.game().score() - last;
        last = fixture.game().score();
        if (added % 100 == 7) ++ticks;
        return ticks;
    };
}

} // namespace servicestest
