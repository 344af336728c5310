#pragma once

#include "gpu/Touch.hpp"
#include "runtime/PointerInput.hpp"

#include <vector>

namespace gpu {

class Stage;

// Turns pointer reports into touches on the stage and delivers them as TouchEvents: a press
// begins a touch on the topmost object under it, which fixes the touch's path; moves and the
// release go along that path wherever they happen; a mouse moving without a press hovers.
// Each event holds the touch that changed and, as stationary, the other touches that are down.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage);

    // One report at a point in stage points. True when the stage takes it: a press or hover
    // inside the stage's area, or a move or release of a touch that began there.
    bool process(int id, rt::PointerPhase phase, rt::Point point);

private:
    bool begin(int id, TouchPhase phase, rt::Point point);
    bool change(int id, TouchPhase phase, rt::Point point);
    void dispatch(const Touch& changed);

    Stage& stage_;
    std::vector<Touch> down_;
};

} // namespace gpu
