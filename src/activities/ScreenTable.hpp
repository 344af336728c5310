#pragma once

#include "gpu/DisplayObject.hpp"

#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace gpu {
class DisplayObjectContainer;
}

namespace game {

// The game's screens as data: for each, the widgets it shows, bottom to top, and the controls
// that the keyboard, a game controller and the automatic player act on there, as a finger
// would. Showing a screen is one operation for every change between them.
class ScreenTable {
public:
    struct Screen {
        std::string_view name;
        // Bottom to top. A widget of two screens in a row stays where it is.
        std::vector<std::shared_ptr<gpu::DisplayObject>> widgets;
        // The control that goes on from this screen; none where a tap plays.
        const gpu::DisplayObject* goOn = nullptr;
        // The pause toggle and the sound toggle, where the screen has them.
        const gpu::DisplayObject* pause = nullptr;
        const gpu::DisplayObject* mute = nullptr;
        // The banner shows over this screen (once loaded), or is hidden.
        bool banner = false;
        // Frames a player looks at the screen before going on from it.
        int lingerFrames = 0;
    };

    explicit ScreenTable(std::vector<Screen> screens) : screens_(std::move(screens)) {}

    // The row of that screen, or null.
    const Screen* find(std::string_view name) const;

    // Goes from the screen named by `current` to `to`: the widgets of the current screen that
    // `to` does not show leave `display`, those of `to` not on it yet come on top in their
    // order, `current` names `to`, and the banner shows or hides.
    void show(gpu::DisplayObjectContainer& display, std::string& current, std::string_view to) const;

private:
    std::vector<Screen> screens_;
};

} // namespace game
