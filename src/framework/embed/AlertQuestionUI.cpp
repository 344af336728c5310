/*
 * Adds two buttons to the shared alert panel and sends the taps of both through answer, which runs
 * the application's operation before the close operation.
 */
#include "framework/embed/AlertQuestionUI.hpp"

namespace kavelin {

namespace {
constexpr std::string_view FIRST = "panel.firstButton";
constexpr std::string_view SECOND = "panel.secondButton";
} // namespace

std::vector<rt::ModulePart> AlertQuestionUI::requiredParts() {
    std::vector<rt::ModulePart> buttons = ButtonFace::parts(FIRST);
    for (rt::ModulePart& part : ButtonFace::parts(SECOND)) buttons.push_back(std::move(part));
    return panelParts(std::move(buttons));
}

AlertQuestionUI::AlertQuestionUI(const LibraryClass& definition)
    : AlertPanelUI(definition), first_(parts(), FIRST), second_(parts(), SECOND) {
    // The member is passed by reference and read at the tap, so an operation set after
    // construction is used.
    first_.onTap = [this] { answer(onCallFirstButton); };
    second_.onTap = [this] { answer(onCallSecondButton); };
}

void AlertQuestionUI::answer(const std::function<void()>& call) {
    // Copies taken first: the answer may open a new question or release this alert.
    const std::function<void()> close = onClickButtonInternal;
    const std::function<void()> own = call;
    // Either operation may be empty; the alert still closes when the application set none.
    if (own) own();
    if (close) close();
}

} // namespace kavelin
