#include "IconButton.hpp"

#include "framework/ui/ControlFormat.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TouchEvent.hpp"

namespace demo {

IconButton::IconButton(std::string_view label, std::uint32_t colour, std::function<void()> action)
    : label_(label), colour_(colour), action_(std::move(action)), text_(std::make_shared<rt::TextField>()) {
    graphics().lineStyle(2, 0xFFFFFF, 0.8);
    graphics().beginFill(colour);
    graphics().drawRoundRect(-SIZE / 2, -SIZE / 2, SIZE, SIZE, 16);
    graphics().endFill();
    rt::TextFormat format = kavelin::controlFormat(0xFFFFFF, rt::TextAlign::CENTER, true);
    format.size = LABEL_SIZE;
    text_->setDefaultTextFormat(format);
    text_->setSelectable(false);
    text_->setTouchable(false);
    text_->setWordWrap(true);
    text_->setMultiline(true);
    text_->setVerticalAlign(rt::VerticalAlign::CENTER);
    text_->setWidth(SIZE - 4);
    text_->setHeight(SIZE - 4);
    text_->setX(-SIZE / 2 + 2);
    text_->setY(-SIZE / 2 + 2);
    text_->setText(label_);
    addChild(text_);
    addEventListener(
        rt::TouchEvent::TOUCH_TAP,
        [this](rt::Event&) {
            ++taps_;
            if (action_) action_();
        },
        scope_);
}

} // namespace demo
