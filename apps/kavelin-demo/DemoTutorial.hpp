#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace demo {

// The demo's guide: three pages of a tutorial screen, each a card saying what the icons do,
// registered with the framework's tutorial registry under NAME and tapped through page by page.
class DemoTutorial {
public:
    static constexpr const char* NAME = "demoGuide";
    static constexpr int PAGES = 3;
    static constexpr double WIDTH = 260;
    static constexpr double HEIGHT = 150;

    // Registers the screen at the design point (x, y) of its top-left corner; `onClosed` runs
    // each time its last page is tapped away.
    static std::shared_ptr<rt::MovieClip> registerScreen(double x, double y, std::function<void()> onClosed = {});
};

} // namespace demo
