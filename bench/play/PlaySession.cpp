/*
 * Splits each frame into the automatic player's turn and the game's frame handler by reading the
 * clock in ENTER_FRAME listeners placed around them. Three listeners are added once, in the
 * constructor, where member order decides which side of the player's listener they land on. The
 * fourth, on the game, does not exist until playUntilInPlay() has found a round in play, so
 * handlerTime() means nothing before that call.
 */
#include "play/PlaySession.hpp"

#include "Main.hpp"
#include "activities/Game.hpp"
#include "elements/PlayPause.hpp"
#include "gpu/Engine.hpp"

#include <stdexcept>

namespace bench {

namespace {
testsupport::GameFixture::Options options(std::uint64_t seed, bool drawFrames, double scale) {
    testsupport::GameFixture::Options o;
    o.seed = seed;
    o.drawFrames = drawFrames;
    o.scale = scale;
    return o;
}
} // namespace

// The native stage hears the frame before the display framework does: the player's listener
// sits between two of ours. The framework's stage hears it before the game, its root.
PlaySession::PlaySession(std::uint64_t seed, bool drawFrames, double scale)
    : marked_([this](Mark m) { timed(m); }),
      fixture_(options(seed, drawFrames, scale)),
      playerStartListener_(mark(fixture_.app().stage(), Mark::PLAYER_START)),
      player_(fixture_.main().displayFramework()),
      playerEndListener_(mark(fixture_.app().stage(), Mark::PLAYER_END)),
      handlerStartListener_(mark(fixture_.main().displayFramework().stage(), Mark::HANDLER_START)) {}

// The listeners capture `this`, so they come off here, while the members they use still exist.
PlaySession::~PlaySession() {
    fixture_.app().stage().removeEventListener(playerStartListener_);
    fixture_.app().stage().removeEventListener(playerEndListener_);
    fixture_.main().displayFramework().stage().removeEventListener(handlerStartListener_);
    game().removeEventListener(handlerEndListener_);
}

rt::ListenerHandle PlaySession::mark(rt::EventDispatcher& on, Mark mark) {
    // marked_ is looked up at each event, so a function given to onMark() later also serves
    // listeners already added.
    return on.addEventListener(rt::Event::ENTER_FRAME, [this, mark](rt::Event&) { marked_(mark); });
}

void PlaySession::timed(Mark mark) {
    const auto now = Clock::now();
    switch (mark) {
    case Mark::PLAYER_START: playerStart_ = now; break;
    case Mark::PLAYER_END: playerEnd_ = now; break;
    case Mark::HANDLER_START: handlerStart_ = now; break;
    case Mark::HANDLER_END: handlerEnd_ = now; break;
    }
}

bool PlaySession::inPlay() {
    const game::Game& g = game();
    // The game screen stays up during the losing sequence, so the screen alone does not show that
    // a round is running.
    return g.currentScreen == game::Game::GAME_SCREEN && !g.isLose && !g.playPause->isPaused();
}

void PlaySession::markHandlerEnd() {
    game().removeEventListener(handlerEndListener_);
    handlerEndListener_ = mark(game(), Mark::HANDLER_END);
}

void PlaySession::playUntilInPlay(int framesIntoRound) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!fixture_.framesUntil([this] { return inPlay(); }, 60 * 60)) break;
        markHandlerEnd();
        int frames = 0;
        // Frames do not add up across rounds: with 600 wanted, a loss at frame 400 ends this
        // attempt and the next counts from 0.
        while (frames < framesIntoRound && inPlay()) {
            fixture_.frames(1);
            ++frames;
        }
        if (frames == framesIntoRound) return;
    }
    throw std::runtime_error("the automatic player never kept a round going");
}

void PlaySession::playRounds(int rounds) {
    // With 3 rounds started and `rounds` 2, `last` is 5 and the wait ends when round 6 starts,
    // after rounds 4 and 5.
    const std::uint64_t last = game().roundsStarted() + static_cast<std::uint64_t>(rounds);
    // A round of the automatic player lasts a minute or two at most.
    if (!fixture_.framesUntil([&] { return game().roundsStarted() > last; }, rounds * 60 * 60 * 3)) {
        throw std::runtime_error("the automatic player never finished its rounds");
    }
}

} // namespace bench
