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

#include <cmath>

namespace game {

std::vector<std::shared_ptr<ObstacleControl>> Obstacle::obstacleList;

namespace {
// Obstacles come in at the right edge of the 307-point-wide design screen.
constexpr double ENTRY_X = 307;
} // namespace

Obstacle::Obstacle(gpu::DisplayObjectContainer& display_, physic::Gravity& gravity_)
    : display(display_), gravity(gravity_), timerTimer(_interval) {
    obstacleList = {};
    tickListener_ = timerTimer.addEventListener(rt::Timer::TIMER, [this](rt::Event&) { insert(); });
}

Obstacle::~Obstacle() { kill(); }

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

std::shared_ptr<ObstacleControl> Obstacle::make(int sorter) {
    std::shared_ptr<ObstacleControl> obstacle;
    double y = 0;
    switch (sorter) {
    case 0: obstacle = std::make_shared<Tree1>(), y = 317; break;
    case 1: obstacle = std::make_shared<Tree2>(), y = 317; break;
    case 2: obstacle = std::make_shared<Tree3>(), y = 360.5; break;
    case 3: obstacle = std::make_shared<Tree4>(), y = 359.5; break;
    case 4:
    case 5:
    case 6: obstacle = std::make_shared<PipeBottom>(), y = 522 - obstacle->height(); break;
    case 7: obstacle = std::make_shared<WoodBox>(), y = 357; break;
    default: obstacle = std::make_shared<WoodBoxBig>(), y = 277; break;
    }
    obstacle->setX(ENTRY_X);
    obstacle->setY(y);
    return obstacle;
}

void Obstacle::insert() {
    const auto* game = dynamic_cast<const Game*>(display.root());
    if (game && game->isLose) return;
    rt::Random& random = rt::Runtime::current().random();
    timerTimer.setDelay(_minInterval + random.next() * _interval);
    // Rounded half up: 0 and 8 are half as likely as 1 to 7.
    const int sorter = static_cast<int>(std::floor(random.next() * 8 + 0.5));

    std::shared_ptr<ObstacleControl> obstacle = make(sorter);
    obstacle->obstacleSprite = std::make_shared<physic::SpritePhysic>();
    obstacle->obstacleSprite->addChild(obstacle);
    obstacle->obstacleBody = std::make_unique<physic::StaticBody>(*obstacle->obstacleSprite);
    gravity.insertBody(*obstacle->obstacleBody);
    obstacleList.push_back(obstacle);
    // Behind every older obstacle, in front of the background (child 0).
    display.addChildAt(obstacle->obstacleSprite, 1);
    removeOffScreen();
}

void Obstacle::release(ObstacleControl& obstacle) {
    gravity.removeBody(*obstacle.obstacleBody);
    obstacle.obstacleSprite->removeFromParent();
    // The sprite holds the image and the image the sprite; parting them lets both go.
    obstacle.obstacleSprite->removeChild(&obstacle);
}

void Obstacle::removeOffScreen() {
    std::erase_if(obstacleList, [this](const std::shared_ptr<ObstacleControl>& obstacle) {
        if (obstacle->x() > -(obstacle->width() + 2)) return false;
        release(*obstacle);
        return true;
    });
}

void Obstacle::kill() {
    stop();
    for (const auto& obstacle : obstacleList) {
        release(*obstacle);
        obstacle->obstacleBody->dispose();
    }
    obstacleList = {};
}

} // namespace game
