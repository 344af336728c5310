/*
 * Caps the target at 1 and passes a positive step, so the shared fade counts upwards.
 */
#include "framework/display/EffectFadeIn.hpp"

#include <algorithm>

namespace kavelin {

EffectFadeIn::EffectFadeIn(std::shared_ptr<rt::Displayable> _objI, double finalAlpha, std::function<void()> onComplete)
    : FadeEffect(std::move(_objI), std::min(finalAlpha, 1.0), STEP, std::move(onComplete)) {}

} // namespace kavelin
