#include "StatusLine.hpp"

#include "framework/ui/ControlFormat.hpp"
#include "runtime/TextField.hpp"

namespace demo {

namespace {

constexpr double HEIGHT = 20;

} // namespace

std::shared_ptr<rt::TextField> statusLine(double width, double y) {
    auto line = std::make_shared<rt::TextField>();
    line->setDefaultTextFormat(kavelin::controlFormat(0xFFFFFF, rt::TextAlign::CENTER));
    line->setSelectable(false);
    line->setTouchable(false);
    line->setWidth(width);
    line->setHeight(HEIGHT);
    line->setY(y);
    return line;
}

} // namespace demo
