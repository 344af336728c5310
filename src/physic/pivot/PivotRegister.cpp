/*
 * Binds a display object to the runtime's registration point, which is given the runtime's table
 * of named points.
 */
#include "physic/pivot/PivotRegister.hpp"

namespace physic {

PivotRegister::PivotRegister(gpu::DisplayObject& source, std::string_view registration)
    : RegistrationPoint(source, rt::RegistrationText::NAMED_POINTS, registration) {}

} // namespace physic
