#pragma once

#include "framework/embed/AlertPanelUI.hpp"
#include "framework/embed/ButtonFace.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelin {

// The library's question alert: a title, a question and two buttons. A tap on either runs the
// application's operation for that button and then the close operation, once.
class AlertQuestionUI : public AlertPanelUI {
public:
    static constexpr std::string_view CLASS_NAME = "Kavelin.embed.exui.AlertQuestionUI";

    explicit AlertQuestionUI(const LibraryClass& definition);
    // What an instance of the class must hold.
    static std::vector<rt::ModulePart> requiredParts();

    std::function<void()> onCallFirstButton;
    std::function<void()> onCallSecondButton;

    const std::string& firstButtonLabel() const { return first_.label(); }
    void firstButtonLabel(std::string_view text) { first_.label(text); }
    const std::string& secondButtonLabel() const { return second_.label(); }
    void secondButtonLabel(std::string_view text) { second_.label(text); }

    const ButtonFace& firstButton() const { return first_; }
    const ButtonFace& secondButton() const { return second_; }

private:
    void answer(const std::function<void()>& call);

    ButtonFace first_;
    ButtonFace second_;
};

} // namespace kavelin
