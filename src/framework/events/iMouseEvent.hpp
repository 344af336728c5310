#pragma once

#include "framework/events/iMouseEventProperties.hpp"
#include "runtime/Event.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace kavelin {

// The container's pointer-release event, telling which registered object lies under the
// pointer. It does not pass on to containers.
//
// Hit test: the pointer's position on GeneralSetup's stage is tested against the bounding box
// (not the drawn shape) of each object of displayList in stage coordinates, first registered
// first; the first that holds the point is the answer. Objects not on that stage hold no point.
class iMouseEvent : public rt::Event {
public:
    // Sent by the container on every pointer release over itself.
    static constexpr std::string_view CLICK_HIT = "clickHit";

    // The objects that pointer releases are tested against, in registration order. Held weakly:
    // an object the application has let go of is passed over.
    static inline std::vector<std::weak_ptr<rt::DisplayObject>> displayList;

    // Runs the hit test now and keeps its answer.
    explicit iMouseEvent(std::string_view type);

    bool hit() const { return result_.hit(); }
    const std::shared_ptr<rt::DisplayObject>& currentObject() const { return result_.currentObject(); }

    // The same hit test, without an event.
    static iMouseEventProperties simulateClick();
    // Takes `object`'s first entry out of displayList; an object not in it changes nothing.
    static void removeOfDisplayList(const rt::DisplayObject* object);

private:
    iMouseEventProperties result_;
};

} // namespace kavelin
