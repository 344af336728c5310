#pragma once

#include "elements/SheetWidget.hpp"
#include "runtime/TimerService.hpp"

namespace game {

// The main screen's tap hint. It blinks by opacity from its creation, forever: half a second
// opaque, half a second transparent. Transparent, it still takes touches.
class TapAlert : public SheetWidget {
public:
    TapAlert();
    // Cancels the pending blink step, which holds this hint.
    ~TapAlert() override;

private:
    void showStep();
    void hideStep();

    rt::TimerHandle pendingStep_ = 0;
};

} // namespace game
