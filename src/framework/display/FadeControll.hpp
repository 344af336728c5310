#pragma once

#include <functional>
#include <memory>

namespace rt {
class Displayable;
}

namespace kavelin {

class FadeEffect;

// The application's fades, one at a time: starting one stops the one started last, which
// keeps the opacity it has reached and never calls back. The last fade belongs to the running
// runtime.
class FadeControll {
public:
    FadeControll() = delete;

    static void FadeIn(std::shared_ptr<rt::Displayable> object, double finalAlpha = 1,
                       std::function<void()> onComplete = {});
    static void FadeOut(std::shared_ptr<rt::Displayable> object, double finalAlpha = 0,
                        std::function<void()> onComplete = {});

    // The fade started last, running or done; null before the first.
    static std::shared_ptr<FadeEffect> lastFade();
};

} // namespace kavelin
