/*
 * Puts a fresh text box and the button side by side in the button row each time the panel is laid
 * out.
 */
#include "framework/ui/AlertTextBoxDisplay.hpp"

#include "framework/tutorial/IntroTextType.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/TextBox.hpp"
#include "runtime/Shape.hpp"

namespace kavelin {

namespace {
constexpr double TEXT_BOX_LEFT = 5;
constexpr double BUTTON_GAP = 10;
} // namespace

AlertTextBoxDisplay::AlertTextBoxDisplay() : AlertBase("Ok", false) {}

void AlertTextBoxDisplay::action(std::string_view text, std::function<void()> endCallFunction) {
    messageWithOneButton(text, std::move(endCallFunction));
}

std::string AlertTextBoxDisplay::text() const { return textBox_ ? textBox_->text() : std::string(); }

void AlertTextBoxDisplay::placeButtons(double rowY, double alertWidth) {
    Button& ok = *button();
    ok.onClickButtonInternal = onClickButtonInternal;
    // The old box must leave the children before its pointer is replaced, or it would stay on
    // display.
    if (textBox_) removeChild(textBox_.get());
    textBox_ = std::make_shared<TextBox>("", IntroTextType::VISIBLE, alertWidth - TEXT_BOX_INSET);
    textBox_->setX(base()->x() + TEXT_BOX_LEFT);
    textBox_->setY(rowY);
    addChild(textBox_);
    // For a 300 wide panel the box is 205 wide, so the button starts 5 + 205 + 10 = 220 from the
    // panel's left.
    ok.setX(textBox_->x() + textBox_->areaWidth() + BUTTON_GAP);
    ok.setY(rowY);
}

} // namespace kavelin
