#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}

namespace kavelin {

// Puts objects into the container's object layer (GeneralSetup::objectsContainer) at the
// framework's 3D frame rate.
class View3DEnginer {
public:
    // Sets the stage to 60 frames per second, then adds `child` on top of the object layer and
    // returns it; null while there is no object layer.
    std::shared_ptr<rt::DisplayObject> addKavelinChild(std::shared_ptr<rt::DisplayObject> child);
    // Takes `child` off the object layer and returns it (null when it was not there); the frame
    // rate stays as it is.
    std::shared_ptr<rt::DisplayObject> removeKavelinChild(const std::shared_ptr<rt::DisplayObject>& child);
};

} // namespace kavelin
