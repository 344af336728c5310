#pragma once

#include "framework/ui/iDisplay.hpp"
#include "runtime/TextFormat.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace rt {
class Shape;
class TextField;
} // namespace rt

namespace kavelin {

class Button;

// What the framework's built-in alerts share: a black layer at GeneralSetup::ALPHA_BLOCK over
// the whole design area, a rounded panel centred in it, the message and the first button, in
// this order of children. newArea shapes it for a panel of a given size; each kind places its
// own buttons.
class AlertBase : public iDisplay {
public:
    // The container's record that this alert is on display.
    bool asInserted = false;
    // The container's close operation for this alert.
    std::function<void()> onClickButtonInternal;

    void newArea(double alertWidth, double alertHeight);
    // Draws the dark layer again over the current design area.
    void onResize();

    const std::shared_ptr<rt::Shape>& blockDisplay() const { return blockDisplay_; }
    const std::shared_ptr<rt::Shape>& base() const { return base_; }
    const std::shared_ptr<rt::TextField>& alertText() const { return alertText_; }
    const std::shared_ptr<Button>& button() const { return button_; }
    const rt::TextFormat& format() const { return format_; }

protected:
    // `wordWrap`: whether the message wraps at the field's width.
    AlertBase(std::string_view buttonLabel, bool wordWrap);

    void setMessage(std::string_view text);
    // For the kinds with one button: the message, and the button's own operation.
    void messageWithOneButton(std::string_view text, std::function<void()> endCallFunction);
    // After the panel and the message are in place: `rowY` is the top of the button row, two
    // button heights above the panel's bottom edge, and `alertWidth` the width asked for.
    virtual void placeButtons(double rowY, double alertWidth) = 0;

private:
    rt::TextFormat format_;
    std::shared_ptr<rt::Shape> blockDisplay_;
    std::shared_ptr<rt::Shape> base_;
    std::shared_ptr<rt::TextField> alertText_;
    std::shared_ptr<Button> button_;
};

} // namespace kavelin
