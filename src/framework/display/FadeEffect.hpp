#pragma once

#include "runtime/Scope.hpp"

#include <functional>
#include <memory>

namespace rt {
class Displayable;
class Shape;
} // namespace rt

namespace kavelin {

// What the two fades share: from the object's opacity when the effect is made, each following
// stage frame moves it one step towards finalAlpha; once it has reached it, the effect stops,
// sets Complete and calls onComplete. From 0 to 1 at the framework's step of 0.05 that is 20
// frames. An effect without an object does nothing and never calls back; a stopped one leaves
// the object at the opacity it has reached and never calls back either.
class FadeEffect {
public:
    static constexpr double STEP = 0.05;

    virtual ~FadeEffect();
    FadeEffect(const FadeEffect&) = delete;
    FadeEffect& operator=(const FadeEffect&) = delete;

    // Whether the fade has reached its opacity.
    bool Complete = false;

    double finalAlpha() const { return finalAlpha_; }
    // Stops the fade where it is.
    void removeEvent();

protected:
    // `step` is signed: above 0 a fade in, below 0 a fade out.
    FadeEffect(std::shared_ptr<rt::Displayable> object, double finalAlpha, double step,
               std::function<void()> onComplete);

private:
    void enterFrame();
    bool reached() const;

    std::shared_ptr<rt::Displayable> object_;
    double finalAlpha_;
    double step_;
    double current_ = 0;
    std::function<void()> onComplete_;
    // Never shown: only its frames drive the fade.
    std::shared_ptr<rt::Shape> frames_;
    rt::Scope scope_;
};

} // namespace kavelin
