/*
 * Wraps a text field in a label whose format is rebuilt from the stored size, colour and weight.
 */
#include "framework/ui/Text.hpp"

#include "framework/ui/ControlFormat.hpp"
#include "runtime/DropShadowFilter.hpp"
#include "runtime/TextField.hpp"

namespace kavelin {

// format() reads the size, colour and weight members, so those must stay declared before _tf,
// which is initialised from it.
Text::Text(std::string_view text, double width, double height, std::uint32_t color)
    : _cor(color), _tf(format()), _sig(std::make_shared<rt::TextField>()) {
    _sig->setWidth(width);
    _sig->setHeight(height);
    // Set before the text, so that the first text already takes this format.
    _sig->setDefaultTextFormat(_tf);
    _sig->setText(text);
    _sig->setSelectable(false);
    _sig->setTouchable(false);
    _sig->setFilters({std::make_shared<rt::DropShadowFilter>(1, 45, 0x000000, 1, 0, 0, 1)});
    addChild(_sig);
}

rt::TextFormat Text::format() const {
    rt::TextFormat format = controlFormat(_cor, rt::TextAlign::LEFT, _bold);
    format.size = _tamanho;
    return format;
}

const std::string& Text::text() const { return _sig->text(); }

void Text::text(std::string_view text) { _sig->setText(text); }

void Text::color(std::uint32_t color) {
    _cor = color;
    _tf = format();
    _sig->setDefaultTextFormat(_tf);
}

} // namespace kavelin
