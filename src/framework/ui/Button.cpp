/*
 * Draws an outlined rectangle with a label and turns a touch tap into up to two calls, the owner's
 * operation and then the button's own. Either may be empty, and tapped reads both afresh at each
 * tap.
 */
#include "framework/ui/Button.hpp"

#include "framework/ui/ControlFormat.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TouchEvent.hpp"

namespace kavelin {

namespace {
constexpr double LABEL_TOP = 4;
} // namespace

Button::Button(std::string_view text, double areaWidth, double areaHeight, Operation callFunction)
    : areaWidth_(areaWidth), areaHeight_(areaHeight), call_(std::move(callFunction)),
      format_(controlFormat(0xFFFFFF, rt::TextAlign::CENTER)), buttonText_(std::make_shared<rt::TextField>()) {
    rt::Graphics& g = graphics();
    g.lineStyle(2, 0x666666, 1);
    g.beginFill(0x0A0A0A, 1);
    g.drawRect(0, 0, areaWidth, areaHeight);
    g.endFill();

    buttonText_->setWidth(areaWidth);
    buttonText_->setHeight(areaHeight);
    buttonText_->setSelectable(false);
    buttonText_->setText(text);
    buttonText_->setFormat(format_);
    buttonText_->setY(LABEL_TOP);
    addChild(buttonText_);

    // A button can be built with no runtime present; only the pointer set-up is skipped then.
    if (rt::Runtime::exists()) {
        rt::Runtime& runtime = rt::Runtime::current();
        if (runtime.capabilities().supportsTouchEvents())
            runtime.nativePointer().setInputMode(rt::TouchInputMode::TOUCH_POINT);
    }
    // On the button itself, so the listener goes with it.
    on<rt::TouchEvent>(rt::TouchEvent::TOUCH_TAP, [this](rt::TouchEvent&) { tapped(); });
}

void Button::tapped() {
    // Copies: either operation may replace the other, or release this button, while it runs.
    const Operation internal = onClickButtonInternal;
    // Both are taken before either runs, so a replacement made during a tap counts from the next
    // tap.
    const Operation own = call_;
    if (internal) internal();
    if (own) own();
}

} // namespace kavelin
