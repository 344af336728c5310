#pragma once

#include "gpu/Sprite.hpp"
#include "runtime/Scope.hpp"

#include <functional>
#include <memory>

namespace game {

class Character;

// What follows a strike once the play has stopped: the runner is knocked over to "bash" and,
// 0.3 s later, "noooo"; after 0.5 s the frozen scene is taken as a grey snapshot, which zooms
// for 1.4 s toward the fallen runner and then stays as the game-over screen's backdrop.
class LosingSequence {
public:
    // The snapshot goes on top of `display`; `onComplete` runs when its zoom is complete.
    LosingSequence(gpu::DisplayObjectContainer& display, std::function<void()> onComplete);
    LosingSequence(const LosingSequence&) = delete;
    LosingSequence& operator=(const LosingSequence&) = delete;

    void start(const std::shared_ptr<Character>& character);
    // The sprite holding the snapshot, from the end of the knock-over until it is released.
    const std::shared_ptr<gpu::Sprite>& snapshot() const { return screenShot; }
    // Takes the snapshot off the display and lets it go with its picture.
    void releaseSnapshot();

private:
    void endAnimation();

    gpu::DisplayObjectContainer& display_;
    std::function<void()> onComplete_;
    std::shared_ptr<gpu::Sprite> screenShot;
    rt::Scope scope_;
};

} // namespace game
