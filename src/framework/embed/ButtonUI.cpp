#include "framework/embed/ButtonUI.hpp"

#include "framework/embed/LibraryClass.hpp"

namespace kavelin {

ButtonUI::ButtonUI(const LibraryClass& definition) : parts_(definition.instantiate()), button_(parts_, "") {
    addChild(parts_.root());
    button_.onTap = [this] {
        // A copy: the operation may replace itself or release this button.
        const std::function<void()> tap = onTap;
        if (tap) tap();
    };
}

} // namespace kavelin
