#pragma once

#include "gpu/DisplayObject.hpp"
#include "gpu/DisplayObjectContainer.hpp"
#include "runtime/RegistrationPoint.hpp"

#include <string_view>

namespace physic {

// The registration point of a physics sprite (see RegistrationPoint), with the names of Pivot.
// The world moves bodies only through it.
class PivotRegister : public rt::RegistrationPoint<gpu::DisplayObject> {
public:
    // The source is not owned; it must outlive the register.
    PivotRegister(gpu::DisplayObject& source, std::string_view registration);
};

} // namespace physic
