#pragma once

// What the game-flow tests read of the game: what is on the display, what is heard, where the
// runner and the next obstacle are. Reading only; the tests drive the game as a player would.

#include "Character.hpp"
#include "activities/Game.hpp"
#include "elements/Fatigue.hpp"
#include "elements/Obstacle.hpp"
#include "elements/obstacles/ObstacleControl.hpp"
#include "physic/body/RigidBody.hpp"
#include "sfx/SfxGame.hpp"
#include "textures/AtlasFrames.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace flowtest {

// The first widget of kind T on the game's display, or null.
template <class T>
std::shared_ptr<T> shown(const game::Game& game) {
    for (int i = 0; i < game.numChildren(); ++i) {
        if (auto widget = std::dynamic_pointer_cast<T>(game.getChildAt(i))) return widget;
    }
    return nullptr;
}

// How many obstacles the game's display holds.
inline int obstaclesShown(const game::Game& game) {
    int count = 0;
    for (int i = 0; i < game.numChildren(); ++i) {
        const auto* holder = dynamic_cast<const gpu::DisplayObjectContainer*>(game.getChildAt(i).get());
        if (holder && holder->numChildren() > 0 &&
            dynamic_cast<const game::ObstacleControl*>(holder->getChildAt(0).get())) {
            ++count;
        }
    }
    return count;
}

// The sound of the latest effect, "" when there is none.
inline std::string effect() {
    return game::SfxGame::effectsChannel ? game::SfxGame::effectsChannel->url() : "";
}

inline constexpr const char* HEY = "sounds/hey.mp3";
inline constexpr const char* UEIA = "sounds/ueia.mp3";
inline constexpr const char* RUNNING = "sounds/running.mp3";
inline constexpr const char* BASH = "sounds/bash.mp3";
inline constexpr const char* NOOOO = "sounds/noooo.mp3";
inline constexpr const char* AAAAHHH = "sounds/aaaahhh.mp3";
inline constexpr const char* GAME_OVER = "sounds/gameOverAnimation.mp3";

// The stamina gauge's level (0 full to 4 empty) by the picture it shows, -1 when it is not shown.
inline int gauge(const game::Game& game) {
    static const worldtest::AtlasFrames frames(std::filesystem::path(QUILL_TEST_APP_DIR) / "fatigue.xml");
    const auto fatigue = shown<game::Fatigue>(game);
    if (!fatigue) return -1;
    // The frames are named "fatigue_<level>_<frame>".
    const std::string frame = frames.shownIn(*fatigue);
    return frame.rfind("fatigue_", 0) == 0 ? std::stoi(frame.substr(8)) : -1;
}

inline rt::Rectangle runnerBox(const game::Game& game) { return game.character->getBounds(&game); }

inline double velocity(const game::Game& game) { return game.runnerBody().gForce(); }

// The oldest obstacle still ahead of the runner (its right edge beyond the runner's left), or null.
inline std::shared_ptr<game::ObstacleControl> nextObstacle(const game::Game& game) {
    for (const auto& obstacle : game::Obstacle::obstacleList) {
        if (obstacle->getBounds(&game).right() > runnerBox(game).left()) return obstacle;
    }
    return nullptr;
}

// Points between the runner's right edge and the next obstacle's left edge; huge when none comes.
inline double gapAhead(const game::Game& game) {
    const auto obstacle = nextObstacle(game);
    return obstacle ? obstacle->getBounds(&game).left() - runnerBox(game).right() : 1e9;
}

} // namespace flowtest
