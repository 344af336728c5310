#include "framework/ui/AlertQuestion.hpp"

#include "framework/ui/Button.hpp"
#include "runtime/Shape.hpp"

namespace kavelin {

AlertQuestion::AlertQuestion() : AlertBase("Yes", true), button2_(std::make_shared<Button>("No")) {
    addChild(button2_);
}

AlertQuestion::~AlertQuestion() {
    // The answers refer to this alert; a button kept elsewhere must not run them.
    button()->newCallFunction({});
    button2_->newCallFunction({});
}

void AlertQuestion::action(std::string_view text, std::function<void()> yesCallFunction,
                           std::function<void()> noCallFunction) {
    setMessage(text);
    button()->newCallFunction(answer(std::move(yesCallFunction)));
    button2_->newCallFunction(answer(std::move(noCallFunction)));
}

std::function<void()> AlertQuestion::answer(std::function<void()> callFunction) {
    return [this, callFunction = std::move(callFunction)] {
        // The close operation is the one set when the answer is given (the container sets it
        // after action); taken first, so the answer may even release this alert.
        const std::function<void()> close = onClickButtonInternal;
        if (callFunction) callFunction();
        if (close) close();
    };
}

void AlertQuestion::placeButtons(double rowY, double) {
    Button& yes = *button();
    Button& no = *button2_;
    const double panelX = base()->x();
    yes.setX(panelX + yes.areaWidth() / 2);
    yes.setY(rowY);
    no.setX(panelX + base()->width() - no.areaWidth() / 2 - no.areaWidth());
    no.setY(rowY);
}

} // namespace kavelin
