#pragma once

#include "elements/Background.hpp"
#include "elements/Ground.hpp"
#include "elements/Obstacle.hpp"
#include "elements/obstacles/ObstacleControl.hpp"
#include "gpu/Sprite.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/StaticBody.hpp"
#include "support/Headless.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace worldtest {

// The spawner in a scene laid out as the game's display: the background at child 0, the ground
// at child 1 with its body as the world's floor. The scene is its own root and no Game, so no
// round is ever lost in it. The headless runtime draws no frames: some tests run hours of play.
struct ObstacleScene {
    explicit ObstacleScene(std::uint64_t seed = 1) : app(options(seed)) {
        scene->addChild(background);
        scene->addChild(ground);
        gravity.insertBody(groundBody);
    }

    // Runs the clock to the running spawner's next tick; returns what that tick inserted.
    std::shared_ptr<game::ObstacleControl> spawn() {
        const auto& list = game::Obstacle::obstacleList;
        const game::ObstacleControl* newest = list.empty() ? nullptr : list.back().get();
        app.advance(spawner.delay());
        if (list.empty() || list.back().get() == newest) throw std::runtime_error("the tick inserted nothing");
        return list.back();
    }

    bool inWorld(const game::ObstacleControl& obstacle) const {
        const auto& bodies = gravity.staticBodyList();
        return std::find(bodies.begin(), bodies.end(), obstacle.obstacleBody.get()) != bodies.end();
    }
    bool onDisplay(const game::ObstacleControl& obstacle) const {
        return obstacle.obstacleSprite && obstacle.obstacleSprite->parent() == scene.get();
    }
    bool listed(const game::ObstacleControl& obstacle) const {
        const auto& list = game::Obstacle::obstacleList;
        return std::any_of(list.begin(), list.end(), [&obstacle](const auto& o) { return o.get() == &obstacle; });
    }

    static testsupport::Headless::Options options(std::uint64_t seed) {
        testsupport::Headless::Options o;
        o.seed = seed;
        o.drawFrames = false;
        return o;
    }

    testsupport::Headless app;
    std::shared_ptr<gpu::Sprite> scene = std::make_shared<gpu::Sprite>();
    std::shared_ptr<game::Background> background = std::make_shared<game::Background>();
    std::shared_ptr<game::Ground> ground = std::make_shared<game::Ground>();
    physic::Gravity gravity{1, 7};
    physic::StaticBody groundBody{*ground};
    game::Obstacle spawner{*scene, gravity};
};

} // namespace worldtest
