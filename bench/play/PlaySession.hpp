#pragma once

#include "activities/AutoPlayer.hpp"
#include "runtime/EventDispatcher.hpp"
#include "support/GameFixture.hpp"

#include <chrono>
#include <cstdint>
#include <functional>

namespace bench {

// The whole game headless, frames not drawn unless asked, with the automatic player: a seeded
// round in play with its usual obstacles, as long as a benchmark needs it. In every frame it
// marks where the automatic player's turn and the game's frame handler begin and end, so that
// a benchmark can tell the game's work from the player's.
class PlaySession {
public:
    using Clock = std::chrono::steady_clock;
    enum class Mark { PLAYER_START, PLAYER_END, HANDLER_START, HANDLER_END };

    // `scale`: the window's size as a multiple of the design size, as --scale gives it.
    explicit PlaySession(std::uint64_t seed = 7, bool drawFrames = false, double scale = 1);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    testsupport::GameFixture& fixture() { return fixture_; }
    game::Game& game() { return fixture_.game(); }
    // A round runs, is not being lost and is not paused.
    bool inPlay();
    // Frames until a round is in play and has run `framesIntoRound` frames without a loss.
    void playUntilInPlay(int framesIntoRound = 600);
    // Frames until `rounds` more rounds have been played and lost and the next one has begun.
    void playRounds(int rounds);

    // Called at each mark of every frame; by default the marks are timed.
    void onMark(std::function<void(Mark)> marked) { marked_ = std::move(marked); }
    // Of the last frame, as timed by default: the game's frame handler, the player's turn.
    Clock::duration handlerTime() const { return handlerEnd_ - handlerStart_; }
    Clock::duration playerTime() const { return playerEnd_ - playerStart_; }

private:
    rt::ListenerHandle mark(rt::EventDispatcher& on, Mark mark);
    void timed(Mark mark);
    // The handler's end is heard by a listener of the game's registered after the handler's,
    // which a round start registers anew.
    void markHandlerEnd();

    std::function<void(Mark)> marked_;
    testsupport::GameFixture fixture_;
    rt::ListenerHandle playerStartListener_;
    game::AutoPlayer player_;
    rt::ListenerHandle playerEndListener_;
    rt::ListenerHandle handlerStartListener_;
    rt::ListenerHandle handlerEndListener_ = 0;
    Clock::time_point playerStart_, playerEnd_, handlerStart_, handlerEnd_;
};

} // namespace bench
