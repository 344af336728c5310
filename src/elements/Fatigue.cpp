/*
 * Hands five clips to AtlasSprite and picks among them by index. Their order in the constructor
 * must match the level values, so that S100 (0) means fatigue_0 and S0 (4) means fatigue_4.
 */
#include "elements/Fatigue.hpp"

#include "runtime/EmbeddedAsset.hpp"

RT_DECLARE_EMBEDDED_ASSET(FatigueSprites);

namespace game {

std::int32_t Fatigue::S100 = 0;
std::int32_t Fatigue::S75 = 1;
std::int32_t Fatigue::S50 = 2;
std::int32_t Fatigue::S25 = 3;
std::int32_t Fatigue::S0 = 4;

Fatigue::Fatigue(std::function<void()> onLoadCallback)
    : AtlasSprite("fatigue.xml", "FatigueSprites", RT_EMBEDDED_ASSET(FatigueSprites),
                  {{"fatigue_0", false}, {"fatigue_1", false}, {"fatigue_2", false}, {"fatigue_3", false},
                   {"fatigue_4", false}},
                  std::move(onLoadCallback)) {}

void Fatigue::clipsReady() {
    show(S100);
    animationState_ = S100;
    centrePivot();
    setScale(0.7);
}

void Fatigue::setState(std::int32_t state) {
    // The table is empty until the clips are loaded. With five clips, 0 to 4 pass, while -1 and 5
    // are ignored.
    if (clipTable.empty() || state < 0 || state >= static_cast<std::int32_t>(clipTable.size())) return;
    show(state);
}

} // namespace game
