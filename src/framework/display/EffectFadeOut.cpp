/*
 * Keeps the target from going below 0 and negates the step, so the shared fade counts downwards.
 */
#include "framework/display/EffectFadeOut.hpp"

#include <algorithm>

namespace kavelin {

EffectFadeOut::EffectFadeOut(std::shared_ptr<rt::Displayable> _obj, double finalAlpha, std::function<void()> onComplete)
    : FadeEffect(std::move(_obj), std::max(finalAlpha, 0.0), -STEP, std::move(onComplete)) {}

} // namespace kavelin
