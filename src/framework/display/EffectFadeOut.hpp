#pragma once

#include "framework/display/FadeEffect.hpp"

namespace kavelin {

// Fades an object out, to finalAlpha (at least 0).
class EffectFadeOut : public FadeEffect {
public:
    explicit EffectFadeOut(std::shared_ptr<rt::Displayable> _obj, double finalAlpha = 0,
                           std::function<void()> onComplete = {});
};

} // namespace kavelin
