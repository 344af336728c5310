/*
 * Builds manual registration text by handing both coordinates to rt::RegistrationText.
 */
#include "framework/display/Registers.hpp"

#include "runtime/RegistrationText.hpp"

namespace kavelin {

std::string Registers::MANUAL_POINT(double x, double y) { return rt::RegistrationText::manualPoint(x, y); }

} // namespace kavelin
