/*
 * Centres its one button on the panel and hands it the alert's close operation.
 */
#include "framework/ui/AlertDisplay.hpp"

#include "framework/ui/Button.hpp"
#include "runtime/Shape.hpp"

namespace kavelin {

AlertDisplay::AlertDisplay() : AlertBase("Ok", true) {}

void AlertDisplay::action(std::string_view text, std::function<void()> endCallFunction) {
    messageWithOneButton(text, std::move(endCallFunction));
}

void AlertDisplay::placeButtons(double rowY, double) {
    Button& ok = *button();
    ok.setX(base()->x() + base()->width() / 2 - ok.areaWidth() / 2);
    ok.setY(rowY);
    // This is a copy, so a close operation set later reaches the button only at the next newArea.
    ok.onClickButtonInternal = onClickButtonInternal;
}

} // namespace kavelin
