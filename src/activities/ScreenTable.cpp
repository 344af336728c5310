/*
 * Looks rows up by name with a linear search, and changes screens by comparing the widgets of two
 * rows by identity. An unknown target changes nothing at all, while an unknown current screen just
 * leaves nothing to remove.
 */
#include "activities/ScreenTable.hpp"

#include "gpu/DisplayObjectContainer.hpp"
#include "services/AdsGame.hpp"

#include <algorithm>

namespace game {

namespace {

bool shows(const ScreenTable::Screen& screen, const gpu::DisplayObject* widget) {
    return std::any_of(screen.widgets.begin(), screen.widgets.end(),
                       [widget](const std::shared_ptr<gpu::DisplayObject>& shown) { return shown.get() == widget; });
}

} // namespace

const ScreenTable::Screen* ScreenTable::find(std::string_view name) const {
    const auto found =
        std::find_if(screens_.begin(), screens_.end(), [name](const Screen& screen) { return screen.name == name; });
    // Points into the table's own vector, so the result must not outlive the table.
    return found == screens_.end() ? nullptr : &*found;
}

void ScreenTable::show(gpu::DisplayObjectContainer& display, std::string& current, std::string_view to) const {
    const Screen* next = find(to);
    if (!next) return;
    if (const Screen* leaving = find(current)) {
        for (const auto& widget : leaving->widgets) {
            if (!shows(*next, widget.get())) display.removeChild(widget.get());
        }
    }
    for (const auto& widget : next->widgets) {
        // A widget already here is not added again: it keeps its depth, and the new ones land
        // above it even where the row lists them lower.
        if (widget->parent() != &display) display.addChild(widget);
    }
    current = next->name;
    if (next->banner) {
        AdsGame::show();
    } else {
        AdsGame::hide();
    }
}

} // namespace game
