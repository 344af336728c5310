#pragma once

#include "framework/embed/AlertPanelUI.hpp"
#include "framework/embed/ButtonFace.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelin {

// The library's message alert: a title, a message and one button. A tap on the button runs the
// close operation and then the application's `onCallButton`.
class AlertUI : public AlertPanelUI {
public:
    static constexpr std::string_view CLASS_NAME = "Kavelin.embed.exui.AlertUI";

    explicit AlertUI(const LibraryClass& definition);
    // What an instance of the class must hold.
    static std::vector<rt::ModulePart> requiredParts();

    std::function<void()> onCallButton;

    const std::string& buttonLabel() const { return button_.label(); }
    void buttonLabel(std::string_view text) { button_.label(text); }

    const ButtonFace& button() const { return button_; }

private:
    ButtonFace button_;
};

} // namespace kavelin
