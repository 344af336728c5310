#include "elements/Obstacle.hpp"

#include "activities/Game.hpp"
#include "core/Speed.hpp"
#include "elements/obstacles/PipeBottom.hpp"
#include "elements/obstacles/Tree1.hpp"
#include "elements/obstacles/Tree2.hpp"
#include "elements/obstacles/Tree3.hpp"
#include "elements/obstacles/Tree4.hpp"
#include "elements/obstacles/WoodBox.hpp"
#include "elements/obstacles/WoodBoxBig.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<std::shared_ptr<ObstacleControl>> Obstacle::obstacleList;

namespace {
// Obstacles come in at the right edge of the 307-point-wide design screen.
constexpr double ENTRY_X = 307;

template <class Kind>
bool isKind(const std::shared_ptr<ObstacleControl>& obstacle) {
    return dynamic_cast<const Kind*>(obstacle.get()) != nullptr;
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

std::shared_ptr<ObstacleControl> Obstacle::take(int sorter) {
    std::shared_ptr<ObstacleControl> obstacle;
    double y = 0;
    switch (sorter) {
    case 0: obstacle = pooled<Tree1>(), y = 317; break;
    case 1: obstacle = pooled<Tree2>(), y = 317; break;
    case 2: obstacle = pooled<Tree3>(), y = 360.5; break;
    case 3: obstacle = pooled<Tree4>(), y = 359.5; break;
    case 4:
    case 5:
    case 6: obstacle = pooled<PipeBottom>(), y = 522 - obstacle->height(); break;
    case 7: obstacle = pooled<WoodBox>(), y = 357; break;
    default: obstacle = pooled<WoodBoxBig>(), y = 277; break;
    }
    obstacle->setX(ENTRY_X);
    obstacle->setY(y);
    return obstacle;
}

template <class Kind>
std::shared_ptr<ObstacleControl> Obstacle::pooled() {
    const auto found = std::find_if(pool_.begin(), pool_.end(), isKind<Kind>);
    if (found == pool_.end()) return make<Kind>();
    std::shared_ptr<ObstacleControl> obstacle = std::move(*found);
    pool_.erase(found);
    return obstacle;
}

template <class Kind>
std::shared_ptr<ObstacleControl> Obstacle::make() {
    std::shared_ptr<ObstacleControl> obstacle = std::make_shared<Kind>();
    obstacle->obstacleSprite = std::make_shared<physic::SpritePhysic>();
    obstacle->obstacleSprite->addChild(obstacle);
    obstacle->obstacleBody = std::make_unique<physic::StaticBody>(*obstacle->obstacleSprite);
    return obstacle;
}

template <class Kind>
void Obstacle::stock() {
    auto held = static_cast<std::size_t>(std::count_if(pool_.begin(), pool_.end(), isKind<Kind>));
    for (; held < mostLive_; ++held) pool_.push_back(make<Kind>());
}

void Obstacle::insert() {
    const auto* game = dynamic_cast<const Game*>(display.root());
    if (game && game->isLose) return;
    rt::Random& random = rt::Runtime::current().random();
    timerTimer.setDelay(_minInterval + random.next() * _interval);
    // Rounded half up: 0 and 8 are half as likely as 1 to 7.
    const int sorter = static_cast<int>(std::floor(random.next() * 8 + 0.5));

    // Those past the edge go first, so that the new obstacle can be one of them.
    removeOffScreen();
    std::shared_ptr<ObstacleControl> obstacle = take(sorter);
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
    stock<Tree1>();
    stock<Tree2>();
    stock<Tree3>();
    stock<Tree4>();
    stock<PipeBottom>();
    stock<WoodBox>();
    stock<WoodBoxBig>();
}

} // namespace game
