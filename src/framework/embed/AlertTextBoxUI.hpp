#pragma once

#include "framework/embed/AlertPanelUI.hpp"
#include "framework/embed/ButtonFace.hpp"
#include "runtime/Scope.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class TextField;
}

namespace kavelin {

// The library's text-box alert: a title, a message, a one-line field and an Ok button. The
// field starts empty and takes the keyboard each time the alert is shown, with the initial
// label in grey in it until something is typed; what was typed stays readable as insertedText
// after the alert closes.
// A tap on Ok runs the close operation and then `callFunctionOnTapOk`.
class AlertTextBoxUI : public AlertPanelUI {
public:
    static constexpr std::string_view CLASS_NAME = "Kavelin.embed.exui.AlertTextBoxUI";

    explicit AlertTextBoxUI(const LibraryClass& definition);
    // What an instance of the class must hold.
    static std::vector<rt::ModulePart> requiredParts();

    std::function<void()> callFunctionOnTapOk;

    const std::string& initialTextLabel() const;
    void initialTextLabel(std::string_view text);
    const std::string& insertedText() const;

    const std::shared_ptr<rt::TextField>& input() const { return input_; }
    const std::shared_ptr<rt::TextField>& hint() const { return hint_; }
    const ButtonFace& button() const { return button_; }

private:
    void showLabelWhileEmpty();

    std::shared_ptr<rt::TextField> input_;
    std::shared_ptr<rt::TextField> hint_;
    ButtonFace button_;
    // The input field's edits.
    rt::Scope scope_;
};

} // namespace kavelin
