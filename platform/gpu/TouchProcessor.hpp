#pragma once

#include "gpu/TouchList.hpp"
#include "runtime/PointerInput.hpp"

#include <cstddef>
#include <deque>

namespace gpu {

class Stage;

// Turns pointer reports into touches on the stage and delivers them as TouchEvents: a press
// begins a touch on the topmost object under it, which fixes the touch's path; moves and the
// release go along that path wherever they happen; a mouse moving without a press hovers.
// Each event holds the touch that changed and, as stationary, the other touches that are down.
// The touches and the events' copies of them keep their storage, so steady touching allocates
// nothing.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage);

    // One report at a point in stage points. True when the stage takes it: a press or hover
    // inside the stage's area, or a move or release of a touch that began there.
    bool process(int id, rt::PointerPhase phase, rt::Point point);

private:
    bool begin(int id, TouchPhase phase, rt::Point point);
    bool change(int id, TouchPhase phase, rt::Point point);
    // The list for the touches of the next event, empty.
    TouchList& eventTouches();
    // Adds the other touches that are down to `event`, whose first touch is the one that
    // changed, and delivers it along that touch's path.
    void dispatch(TouchList& event);

    Stage& stage_;
    TouchList down_;
    // An event keeps its own copies of the touches, since listeners may report touches
    // themselves meanwhile: one list for each event under way, the outermost first.
    std::deque<TouchList> events_;
    std::size_t dispatching_ = 0;
};

} // namespace gpu
