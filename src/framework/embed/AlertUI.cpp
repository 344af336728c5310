#include "framework/embed/AlertUI.hpp"

namespace kavelin {

namespace {
constexpr std::string_view BUTTON = "panel.button";
} // namespace

std::vector<rt::ModulePart> AlertUI::requiredParts() { return panelParts(ButtonFace::parts(BUTTON)); }

AlertUI::AlertUI(const LibraryClass& definition) : AlertPanelUI(definition), button_(parts(), BUTTON) {
    button_.onTap = [this] {
        // Both taken first: the close may release this alert.
        const std::function<void()> close = onClickButtonInternal;
        const std::function<void()> call = onCallButton;
        if (close) close();
        if (call) call();
    };
}

} // namespace kavelin
