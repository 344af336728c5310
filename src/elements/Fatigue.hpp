#pragma once

#include "textures/AtlasSprite.hpp"

#include <cstdint>
#include <functional>

namespace game {

// The stamina gauge: one of five pictures, full to empty, cut from its own sheet
// `FatigueSprites` by "fatigue.xml". It shows the level it is given and nothing animates.
class Fatigue : public AtlasSprite {
public:
    static std::int32_t S100;
    static std::int32_t S75;
    static std::int32_t S50;
    static std::int32_t S25;
    static std::int32_t S0;

    explicit Fatigue(std::function<void()> onLoadCallback);

    // Shows a level from S100 (0) to S0 (4); other values and calls before the load do nothing.
    void setState(std::int32_t state);
    std::int32_t animationState() const { return animationState_; }

private:
    void clipsReady() override;
    std::int32_t animationState_ = 0;
};

} // namespace game
