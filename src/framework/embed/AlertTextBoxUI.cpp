/*
 * Adds a text field, a hint and an Ok button to the shared alert panel. The hint is a text field
 * of its own, shown exactly when the input is found empty, so its label never becomes part of
 * insertedText. Each arrival on the stage clears the input and refreshes the hint; typing and key
 * presses refresh it after that.
 */
#include "framework/embed/AlertTextBoxUI.hpp"

#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/TextEvent.hpp"
#include "runtime/TextField.hpp"

namespace kavelin {

namespace {
constexpr std::string_view INPUT = "panel.field.input";
constexpr std::string_view HINT = "panel.field.hint";
constexpr std::string_view BUTTON = "panel.button";
} // namespace

std::vector<rt::ModulePart> AlertTextBoxUI::requiredParts() {
    std::vector<rt::ModulePart> parts = ButtonFace::parts(BUTTON);
    parts.push_back({std::string(INPUT), rt::ModulePart::Kind::TEXT_FIELD});
    parts.push_back({std::string(HINT), rt::ModulePart::Kind::TEXT_FIELD});
    return panelParts(std::move(parts));
}

AlertTextBoxUI::AlertTextBoxUI(const LibraryClass& definition)
    : AlertPanelUI(definition), input_(parts().get<rt::TextField>(INPUT)), hint_(parts().get<rt::TextField>(HINT)),
      button_(parts(), BUTTON) {
    // Both operations are copied before either runs, since closing may release this alert. The
    // typed text is cleared on the next showing, not here, so the application's operation can
    // still read it after the close.
    button_.onTap = [this] {
        const std::function<void()> close = onClickButtonInternal;
        const std::function<void()> call = callFunctionOnTapOk;
        if (close) close();
        if (call) call();
    };
    // After the field's own handling of the same events, which it registered first.
    input_->on<rt::TextEvent>(rt::TextEvent::TEXT_INPUT, [this](rt::TextEvent&) { showLabelWhileEmpty(); }, scope_);
    // Keys are watched as well as text input so that deleting the last character brings the hint
    // back.
    input_->on<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, [this](rt::KeyboardEvent&) { showLabelWhileEmpty(); },
                                  scope_);
    on<rt::Event>(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
        input_->setText("");
        // Called directly because the listeners above answer to typing and keys, not to this
        // reset.
        showLabelWhileEmpty();
        // Typing goes into the field at once.
        if (rt::Runtime::exists()) rt::Runtime::current().focus().set(input_.get());
    });
}

const std::string& AlertTextBoxUI::initialTextLabel() const { return hint_->text(); }

void AlertTextBoxUI::initialTextLabel(std::string_view text) { hint_->setText(text); }

const std::string& AlertTextBoxUI::insertedText() const { return input_->text(); }

void AlertTextBoxUI::showLabelWhileEmpty() { hint_->setVisible(input_->text().empty()); }

} // namespace kavelin
