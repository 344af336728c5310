#pragma once

#include "framework/ui/AlertBase.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kavelin {

class TextBox;

// A message with a one-line text box and an "Ok" button, which closes the alert and then runs
// the alert's operation. Every newArea starts a new, empty text box; what was typed stays
// readable through `text` until then.
class AlertTextBoxDisplay : public AlertBase {
public:
    // The text box is this much narrower than the panel asked for.
    static constexpr double TEXT_BOX_INSET = 95;

    AlertTextBoxDisplay();

    void action(std::string_view text, std::function<void()> endCallFunction = {});
    // What is typed in the text box; empty before the first newArea.
    std::string text() const;

    const std::shared_ptr<TextBox>& textBox() const { return textBox_; }

protected:
    void placeButtons(double rowY, double alertWidth) override;

private:
    std::shared_ptr<TextBox> textBox_;
};

} // namespace kavelin
