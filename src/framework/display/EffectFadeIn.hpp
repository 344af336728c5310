#pragma once

#include "framework/display/FadeEffect.hpp"

namespace kavelin {

// Fades an object in, to finalAlpha (at most 1).
class EffectFadeIn : public FadeEffect {
public:
    explicit EffectFadeIn(std::shared_ptr<rt::Displayable> _objI, double finalAlpha = 1,
                          std::function<void()> onComplete = {});
};

} // namespace kavelin
