#pragma once

#include "elements/obstacles/ObstacleControl.hpp"
#include "physic/Gravity.hpp"
#include "runtime/Timer.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gpu {
class DisplayObjectContainer;
}

namespace game {

// The obstacle spawner and mover. A timer inserts a random obstacle at the right edge after a
// random delay; the play loop moves every live obstacle left each frame; obstacles that have
// left the screen are removed at the next insertion. Removed obstacles wait in a pool, each in
// its sprite and with its body, for the next insertion of their kind; a kill leaves as many of
// every kind waiting as the screen has held at once, so that later rounds allocate nothing.
class Obstacle {
public:
    // The live obstacles, oldest first, each held from its insertion to its removal.
    static std::vector<std::shared_ptr<ObstacleControl>> obstacleList;

    // Obstacles are shown in `display` (the game's root) and their bodies go into `gravity`.
    Obstacle(gpu::DisplayObjectContainer& display, physic::Gravity& gravity);
    ~Obstacle();
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    void start();
    // Obstacles stay where they are, in the list, the world and the display.
    void stop();
    // Moves every obstacle left by the world's speed while running.
    void move();
    // Stops, then takes every obstacle out of the world and the display and empties the list.
    // Their bodies are disposed of: the obstacles wait in the pool with new ones.
    void kill();

    // The random part of the spawn delay, in ms; a value at or below minInterval stores minInterval.
    std::uint32_t interval() const { return _interval; }
    void setInterval(std::uint32_t value);
    // The fixed part; a value at or below 200 stores 200.
    std::uint32_t minInterval() const { return _minInterval; }
    void setMinInterval(std::uint32_t value);

    bool running() const { return running_; }
    // The delay the timer counts now, in ms.
    double delay() const { return timerTimer.delay(); }

private:
    void insert();
    void removeOffScreen();
    // Out of the world and the display, into the pool.
    void release(const std::shared_ptr<ObstacleControl>& obstacle);
    // An obstacle of the kind in that row of ObstacleKinds, at its starting place.
    std::shared_ptr<ObstacleControl> take(std::size_t row);
    // One of that kind from the pool, or a new one.
    std::shared_ptr<ObstacleControl> pooled(std::size_t row);
    // A new obstacle of that kind, the only child of its new sprite, which its new body wraps.
    static std::shared_ptr<ObstacleControl> make(std::size_t row);
    // Makes obstacles of that kind until the pool holds mostLive_ of them.
    void stock(std::size_t row);

    std::uint32_t _interval = 1000;
    std::uint32_t _minInterval = 500;
    gpu::DisplayObjectContainer& display;
    physic::Gravity& gravity;
    bool running_ = false;
    rt::Timer timerTimer;
    std::vector<std::shared_ptr<ObstacleControl>> pool_;
    // The most obstacles the list has held at once.
    std::size_t mostLive_ = 0;
};

} // namespace game
