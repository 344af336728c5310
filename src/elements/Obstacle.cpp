#include "elements/Obstacle.hpp"

#include "activities/Game.hpp"
#include "core/Speed.hpp"
#include "core/Tuning.hpp"
#include "elements/obstacles/ObstacleKinds.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>

namespace game {

std::vector<std::shared_ptr<ObstacleControl>> Obstacle::obstacleList;

namespace {

auto isOfRow(std::size_t row) {
    return [kind = &ObstacleKinds::table[row]](const std::shared_ptr<ObstacleControl>& obstacle) {
        return &obstacle->kind() == kind;
    };
}

} // namespace

Obstacle::Obstacle(gpu::DisplayObjectContainer& display_, physic::Gravity& gravity_)
    : display(display_), gravity(gravity_), timerTimer(_interval) {
    obstacleList = {};
    // The timer is a member: its listener goes with it.
    timerTimer.addEventListener(rt::Timer::TIMER, [this](rt::Event&) { insert(); });
}

// Not a kill: the pool goes with the spawner, so nothing is stocked.
Obstacle::~Obstacle() {
    for (const auto& obstacle : obstacleList) release(obstacle);
    obstacleList.clear();
    // The sprite holds the image and the image the sprite: parted, they no longer keep each
    // other alive.
    for (const auto& obstacle : pool_) obstacle->obstacleSprite->removeChild(obstacle.get());
}

void Obstacle::start() {
    timerTimer.start();
    running_ = true;
}

void Obstacle::stop() {
    timerTimer.stop();
    running_ = false;
}

void Obstacle::move() {
    if (!running_) return;
    for (const auto& obstacle : obstacleList) obstacle->setX(obstacle->x() - Speed::SPEED);
}

void Obstacle::setInterval(std::uint32_t value) { _interval = value <= _minInterval ? _minInterval : value; }

void Obstacle::setMinInterval(std::uint32_t value) { _minInterval = value <= 200 ? 200 : value; }

std::shared_ptr<ObstacleControl> Obstacle::take(std::size_t row) {
    std::shared_ptr<ObstacleControl> obstacle = pooled(row);
    // Just outside the right edge of the design screen.
    obstacle->setX(Tuning::designWidth());
    obstacle->setY(obstacle->kind().entryY);
    return obstacle;
}

std::shared_ptr<ObstacleControl> Obstacle::pooled(std::size_t row) {
    const auto found = std::find_if(pool_.begin(), pool_.end(), isOfRow(row));
    if (found == pool_.end()) return make(row);
    std::shared_ptr<ObstacleControl> obstacle = std::move(*found);
    pool_.erase(found);
    return obstacle;
}

std::shared_ptr<ObstacleControl> Obstacle::make(std::size_t row) {
    std::shared_ptr<ObstacleControl> obstacle = ObstacleKinds::make(row);
    obstacle->obstacleSprite = std::make_shared<physic::SpritePhysic>();
    obstacle->obstacleSprite->addChild(obstacle);
    obstacle->obstacleBody = std::make_unique<physic::StaticBody>(*obstacle->obstacleSprite);
    return obstacle;
}

void Obstacle::stock(std::size_t row) {
    auto held = static_cast<std::size_t>(std::count_if(pool_.begin(), pool_.end(), isOfRow(row)));
    for (; held < mostLive_; ++held) pool_.push_back(make(row));
}

void Obstacle::insert() {
    const auto* game = dynamic_cast<const Game*>(display.root());
    if (game && game->isLose) return;
    rt::Random& random = rt::Runtime::current().random();
    timerTimer.setDelay(_minInterval + random.next() * _interval);
    const std::size_t row = ObstacleKinds::rowDrawn(random.next());

    // Those past the edge go first, so that the new obstacle can be one of them.
    removeOffScreen();
    std::shared_ptr<ObstacleControl> obstacle = take(row);
    gravity.insertBody(*obstacle->obstacleBody);
    obstacleList.push_back(obstacle);
    mostLive_ = std::max(mostLive_, obstacleList.size());
    // Behind every older obstacle, in front of the background (child 0).
    display.addChildAt(obstacle->obstacleSprite, 1);
}

void Obstacle::release(const std::shared_ptr<ObstacleControl>& obstacle) {
    gravity.removeBody(*obstacle->obstacleBody);
    obstacle->obstacleSprite->removeFromParent();
    pool_.push_back(obstacle);
}

void Obstacle::removeOffScreen() {
    std::erase_if(obstacleList, [this](const std::shared_ptr<ObstacleControl>& obstacle) {
        if (obstacle->x() > -(obstacle->width() + 2)) return false;
        release(obstacle);
        return true;
    });
}

void Obstacle::kill() {
    stop();
    for (const auto& obstacle : obstacleList) {
        release(obstacle);
        // The old body goes with the round; its destruction disposes of it.
        obstacle->obstacleBody = std::make_unique<physic::StaticBody>(*obstacle->obstacleSprite);
    }
    // Cleared, not replaced: the list keeps its storage for the next round.
    obstacleList.clear();
    // Between rounds, so that play does not have to make any.
    for (std::size_t row = 0; row < ObstacleKinds::table.size(); ++row) stock(row);
}

} // namespace game
