#pragma once

#include "runtime/Sprite.hpp"
#include "runtime/TextFormat.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace rt {
class TextField;
}

namespace kavelin {

// A labelled rectangle that runs an operation when tapped. It reacts to touch taps only (the
// runtime also reports a mouse click as a tap where the device has no touch screen).
class Button : public rt::Sprite {
public:
    using Operation = std::function<void()>;

    explicit Button(std::string_view text = "Button", double areaWidth = 70, double areaHeight = 25,
                    Operation callFunction = {});

    // Runs before the button's own operation on every tap: the owner's part (an alert closes here).
    Operation onClickButtonInternal;

    // Replaces the button's own operation.
    void newCallFunction(Operation newFunction) { call_ = std::move(newFunction); }

    const std::shared_ptr<rt::TextField>& buttonText() const { return buttonText_; }
    const rt::TextFormat& format() const { return format_; }
    // The size the button was made with; its bounds also hold the outline and the label.
    double areaWidth() const { return areaWidth_; }
    double areaHeight() const { return areaHeight_; }

private:
    void tapped();

    double areaWidth_;
    double areaHeight_;
    Operation call_;
    rt::TextFormat format_;
    std::shared_ptr<rt::TextField> buttonText_;
};

} // namespace kavelin
