#pragma once

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace kavelin {

// Removal that tolerates an object not being there.
class VerifyChild {
public:
    VerifyChild() = delete;

    // Removes `child` from `father` only when `father` holds a child of the same name.
    static void removeChild(rt::DisplayObjectContainer& father, const rt::DisplayObject& child);
};

} // namespace kavelin
