#pragma once

#include "elements/SheetWidget.hpp"
#include "runtime/Scope.hpp"

namespace game {

// The main screen's tap hint. It blinks by opacity from its creation, forever: half a second
// opaque, half a second transparent. Transparent, it still takes touches.
class TapAlert : public SheetWidget {
public:
    TapAlert();

private:
    void showStep();
    void hideStep();

    // Holds the pending blink step.
    rt::Scope scope_;
};

} // namespace game
