#pragma once

#include "textures/AtlasSprite.hpp"

#include <cstdint>
#include <functional>

namespace game {

// The runner: a physics sprite showing its standing, walking or jumping animation, cut from
// its own sheet `CharacterSprites` by "character.xml". It knows nothing of the physics; the
// game switches its pose on the body's events.
class Character : public AtlasSprite {
public:
    explicit Character(std::function<void()> onLoadCallback);

    // Each switch does nothing when that pose is shown already, and never rewinds a clip:
    // a pose that comes back resumes where it stopped.
    void stopedState() { switchTo(STOPED); }
    void walkingState() { switchTo(WALKING); }
    void jumpingState() { switchTo(JUMPING); }
    // Stops (and rewinds) or plays again the shown clip; nothing before the load.
    void stopAnimation();
    void playAnimation();

    std::int32_t animationState() const { return animationState_; }

private:
    static constexpr std::int32_t STOPED = 0;
    static constexpr std::int32_t WALKING = 1;
    static constexpr std::int32_t JUMPING = 2;

    void clipsReady() override;
    void switchTo(std::int32_t state);

    std::int32_t animationState_ = STOPED;
};

} // namespace game
