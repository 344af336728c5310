#include "framework/display/FadeEffect.hpp"

#include "runtime/Event.hpp"
#include "runtime/Shape.hpp"

namespace kavelin {

namespace {
// Twenty steps of 0.05 add up to a hair past or short of 1: within this they count as there.
constexpr double ARRIVAL = 1e-9;
} // namespace

FadeEffect::FadeEffect(std::shared_ptr<rt::Displayable> object, double finalAlpha, double step,
                       std::function<void()> onComplete)
    : object_(std::move(object)), finalAlpha_(finalAlpha), step_(step), onComplete_(std::move(onComplete)) {
    if (!object_) return;
    current_ = object_->alpha();
    frames_ = std::make_shared<rt::Shape>();
    frames_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { enterFrame(); }, scope_);
}

FadeEffect::~FadeEffect() = default;

void FadeEffect::removeEvent() {
    scope_.cancelAll();
    object_.reset();
}

bool FadeEffect::reached() const {
    return step_ > 0 ? current_ >= finalAlpha_ - ARRIVAL : current_ <= finalAlpha_ + ARRIVAL;
}

void FadeEffect::enterFrame() {
    current_ += step_;
    if (!reached()) {
        object_->setAlpha(current_);
        return;
    }
    object_->setAlpha(finalAlpha_);
    removeEvent();
    Complete = true;
    // The callback may start the next fade, which releases this one: nothing of it is touched after.
    if (const auto onComplete = std::move(onComplete_)) onComplete();
}

} // namespace kavelin
