#include "framework/ui/TextBox.hpp"

#include "framework/ui/ControlFormat.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/TextEvent.hpp"
#include "runtime/TextField.hpp"

namespace kavelin {

namespace {
constexpr double FIELD_TOP = 4;
} // namespace

TextBox::TextBox(std::string_view text, std::string_view typeIntroText, double areaWidth)
    : areaWidth_(areaWidth), format_(controlFormat(0x333333, rt::TextAlign::LEFT)),
      _text(std::make_shared<rt::TextField>()) {
    rt::Graphics& g = graphics();
    g.lineStyle(2, 0x666666, 1);
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, areaWidth, HEIGHT);
    g.endFill();

    _text->setType(rt::TextFieldType::INPUT);
    _text->setSelectable(true);
    _text->setWidth(areaWidth);
    _text->setHeight(HEIGHT);
    _text->setY(FIELD_TOP);
    _text->setDisplayAsPassword(typeIntroText == IntroTextType::SECRET);
    _text->setText(text);
    applyFormat();
    addChild(_text);

    // Keys, typed text and pastes reach the field first and then bubble up to this box, so the
    // field has made its edit when the format goes back on. On the box itself, so the
    // listeners go with it.
    for (std::string_view type : {rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP})
        on<rt::KeyboardEvent>(type, [this](rt::KeyboardEvent&) { applyFormat(); });
    on<rt::TextEvent>(rt::TextEvent::TEXT_INPUT, [this](rt::TextEvent&) { applyFormat(); });
}

const std::string& TextBox::text() const { return _text->text(); }

void TextBox::text(std::string_view text) {
    _text->setText(text);
    applyFormat();
}

void TextBox::applyFormat() { _text->setFormat(format_); }

} // namespace kavelin
