#pragma once

#include "elements/SheetWidget.hpp"

#include <memory>

namespace game {

// The main screen's tap hint. It blinks by opacity from its creation, forever: half a second
// opaque, half a second transparent. Transparent, it still takes touches.
class TapAlert : public SheetWidget {
public:
    TapAlert();

private:
    void showStep();
    void hideStep();
    // The blink's delayed calls do nothing once the hint is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
