/*
 * Turns the state of the game into taps, once per ENTER_FRAME of the native stage. onFrame()
 * counts the frames spent on the present screen and either taps that screen's way onward after its
 * linger time or, in a live round, calls play(). play() describes the runner and the obstacles
 * ahead to the planner, and taps when it says so.
 */
#include "activities/AutoPlayer.hpp"

#include "Character.hpp"
#include "activities/Game.hpp"
#include "activities/JumpPlanner.hpp"
#include "core/Speed.hpp"
#include "elements/Obstacle.hpp"
#include "elements/PlayPause.hpp"
#include "gpu/Engine.hpp"
#include "physic/body/RigidBody.hpp"
#include "physic/body/StaticBody.hpp"
#include "runtime/Runtime.hpp"

namespace game {

AutoPlayer::AutoPlayer(gpu::Engine& engine) : engine_(engine), touch_(engine) {
    // More than the screen ever holds, so that looking at them never allocates.
    obstacles_.reserve(16);
    rt::Runtime::current().stage().addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); }, scope_);
}

void AutoPlayer::onFrame() {
    auto* game = dynamic_cast<Game*>(engine_.root().get());
    if (!game || !game->ready()) return;
    if (game->currentScreen == screen_) {
        ++framesOnScreen_;
    } else {
        screen_ = game->currentScreen;
        // Counting from 0 and testing for equality below gives one tap per visit: with
        // lingerFrames 30 it falls 30 frames after the one that first saw the screen.
        framesOnScreen_ = 0;
    }
    const ScreenTable::Screen* screen = game->screens().find(screen_);
    if (!screen) return;
    // It lingers on a screen it goes on from, as a person would, and plays where taps play.
    if (screen->goOn) {
        if (framesOnScreen_ == screen->lingerFrames) touch_.tap(screen->goOn);
    } else if (!game->isLose && !game->playPause->isPaused()) {
        play(*game);
    }
}

void AutoPlayer::play(Game& game) {
    const rt::Rectangle box = game.character->getBounds(&game);
    const physic::RigidBody& body = game.runnerBody();
    // What the runner rests on: -1 for the ground, 0 or more for an index into obstacles_, and -2
    // for neither.
    int support = -2;
    if (body.objectToCollision() == &game.groundBodyOf()) support = -1;
    obstacles_.clear();
    for (const auto& obstacle : Obstacle::obstacleList) {
        const rt::Rectangle b = obstacle->getBounds(&game);
        if (b.right() <= box.left()) continue;
        // The size before the push is the index this obstacle is about to get. It counts kept
        // obstacles only: with the first already behind the runner and the runner on the second,
        // support is 0.
        if (body.objectToCollision() == obstacle->obstacleBody.get()) support = static_cast<int>(obstacles_.size());
        obstacles_.push_back({b.left(), b.right(), b.top()});
    }
    const JumpPlanner::Runner runner{box.left(),          box.right(),          box.top(),
                                     box.bottom(),        body.gForce(),        body.isDown(),
                                     body.dispatcherUp(), body.dispatcherDown(), support,
                                     game.characterIsStoped(), game.tapCount()};
    if (planner_.shouldTap(runner, obstacles_, Speed::SPEED)) touch_.tapPlay();
}

} // namespace game
