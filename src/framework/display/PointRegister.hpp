#pragma once

#include "runtime/RegistrationPoint.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/DisplayObjectContainer.hpp"

#include <string_view>

namespace kavelin {

// A registration point of a native display object's own (see rt::RegistrationPoint), with
// the names of Registers. Rotation is in degrees, as on the native list. Offered to
// applications; the framework itself makes none.
class PointRegister : public rt::RegistrationPoint<rt::DisplayObject> {
public:
    // The source is not owned; it must outlive the register.
    PointRegister(rt::DisplayObject& source, std::string_view registration);

    // Where the pointer is, from the registration point, in whole units of the source's own
    // space; from the stage the source is on, or the running runtime's.
    double mouseX() const;
    double mouseY() const;

private:
    rt::Point pointerFromPoint() const;
};

} // namespace kavelin
